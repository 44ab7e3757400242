/*
 * Drives the recording sound channel through its TSoundChannel interface and compares its log of
 * plays and stops, along with the file it reports as playing.
 */
#include "core/shared/sound_channel.h"

#include <gtest/gtest.h>

#include <vector>

namespace core {
namespace {

using Action = TRecordingSoundChannel::Action;
using Call = TRecordingSoundChannel::Call;

TEST(RecordingSoundChannel, RecordsPlaysAndStopsInOrder) {
    TRecordingSoundChannel channel;
    TSoundChannel& sound = channel;
    EXPECT_FALSE(sound.IsPlaying());
    sound.Stop(); // nothing plays: recorded with no file
    sound.PlayLooping("Sound/Rain.wav");
    EXPECT_TRUE(sound.IsPlaying());
    // A second sound takes the channel over.
    sound.PlayLooping("Sound/Buzz.wav");
    // Taking over logs no Stop for the first sound. A Stop entry names the file that was playing,
    // so the name must be noted before it is cleared.
    EXPECT_EQ(channel.Playing(), "Sound/Buzz.wav");
    sound.Stop();
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_EQ(channel.Playing(), "");
    EXPECT_EQ(channel.calls, (std::vector<Call>{{Action::Stop, ""},
                                                {Action::Play, "Sound/Rain.wav"},
                                                {Action::Play, "Sound/Buzz.wav"},
                                                {Action::Stop, "Sound/Buzz.wav"}}));
}

} // namespace
} // namespace core
