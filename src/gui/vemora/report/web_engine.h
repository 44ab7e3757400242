#pragma once

namespace vemora {

// Lets the embedded browser start for root, whose sandbox cannot run: the engine would end the
// whole program the moment a page is made. Must run before the first page; other users keep
// their sandbox.
void AllowBrowserAsRoot();

// Has the reports rendered by the web engine, where the program is built with one.
void UseWebEngineForReports();

} // namespace vemora
