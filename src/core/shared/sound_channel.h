#pragma once

#include <string>
#include <vector>

namespace core {

// The one sound channel of a program: starting a sound stops the one playing, and a sound plays
// looping until it is stopped. The view layer provides the real one; tests record the calls.
class TSoundChannel {
public:
    virtual ~TSoundChannel() = default;
    // Plays the WAV file `file` looping, in place of whatever plays. A file that cannot be
    // played is silent, never an error.
    virtual void PlayLooping(const std::string& file) = 0;
    // Stops whatever plays; nothing happens when nothing plays.
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    // False where the machine has no audio output: what must be noticed is then shown instead.
    virtual bool CanBeHeard() const { return true; }
};

// Remembers every call in order, for tests. Playing makes the file the one that plays; a stop
// records the file it stopped (empty when nothing played).
class TRecordingSoundChannel : public TSoundChannel {
public:
    enum class Action { Play, Stop };
    struct Call {
        Action action;
        std::string file;

        bool operator==(const Call&) const = default;
    };

    void PlayLooping(const std::string& file) override {
        calls.push_back({Action::Play, file});
        playing_ = file;
        isPlaying_ = true;
    }
    void Stop() override {
        calls.push_back({Action::Stop, playing_});
        playing_.clear();
        isPlaying_ = false;
    }
    bool IsPlaying() const override { return isPlaying_; }
    bool CanBeHeard() const override { return audible; }
    // The file that plays now; empty when nothing plays.
    const std::string& Playing() const { return playing_; }

    std::vector<Call> calls;
    bool audible = true;

private:
    std::string playing_;
    bool isPlaying_ = false;
};

} // namespace core
