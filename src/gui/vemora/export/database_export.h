#pragma once

#include "core/vemora/export/data_export.h"

namespace vemora {

// The readers of the databases in the data folder for the export: the health records and the
// foods of the nutrient table, each read without changing its file.
TDatabaseReaders ExportDatabaseReaders(const TDir& dir);

// Every part of the export, the databases' included.
std::vector<core::TExportPart>
ExportPartsWithDatabases(const TDir& dir, const core::Locale& locale, core::TDateTime today,
                         std::optional<TExportSettings> settings = {});

} // namespace vemora
