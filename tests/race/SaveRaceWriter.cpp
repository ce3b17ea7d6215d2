// A writer process for the save race tests: once it has loaded what is there it prints
// "ready", then writes until it is killed and prints, one a line, each value it knows to be
// saved.
//
//   save_race_writer prefs DIR KEY   as the game does: DIR is the data folder, KEY rises by one
//                                    per preference write from the value stored there
//   save_race_writer file FILE TAG   durable writes of whole texts (RaceText) to FILE, no lock
#include "platform/core/DurableFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SaveStatus.h"
#include "platform/prefs/PlayerPrefs.h"
#include "race/RaceText.h"

#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const std::string_view mode = argv[1];
    engine::Log::SetQuiet(true);
    if (mode == "prefs") engine::Paths::SetDataDir(argv[2]);
    const long start = mode == "prefs" ? engine::PlayerPrefs::GetInt(argv[3]) : 0;
    std::printf("ready\n");
    std::fflush(stdout);
    for (long n = start + 1;; ++n) {
        bool saved = false;
        if (mode == "prefs") {
            engine::PlayerPrefs::SetInt(argv[3], static_cast<int>(n));
            saved = engine::Paths::DataDirUsable() && engine::SaveStatus::Problem() == engine::SaveProblem::None;
        } else if (mode == "file") {
            saved = !engine::DurableFile::Write(argv[2], engine::test::RaceText(argv[3], n));
        } else {
            return 2;
        }
        if (saved) {
            std::printf("%ld\n", n);
            std::fflush(stdout);
        }
    }
}
