// A game killed (SIGKILL) at random moments while it saves in a loop never
// leaves a save that is half-written, missing or older than one it had
// already written: each kill leaves the previous game or the next one.
#include "support/GameTestSupport.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const int kKills = 100;
const int kPayloadBytes = 50000;

class SaveKillTest : public GameWarpFixture {
protected:
    std::string SavePath() { return home.Path() + "/Documents/Veridane Part 2/save.xml"; }
    std::string ReadyPath() { return data.Path() + "/ready"; }

    // The child: the running game goes on from `round` and saves again and
    // again, one more round each time, until it is killed. It draws nothing
    // and reads no input, so it shares nothing with the parent's window.
    [[noreturn]] void RunChild(double round) {
        // The first save is whole before the parent starts its clock, so that
        // every kill lands among the saves that follow.
        RunLua("round = " + std::to_string(round) +
               " + 1\n"
               "SaveGame('save.xml')\n"
               "io.open('" +
               ReadyPath() +
               "', 'w'):close()\n"
               "while true do\n"
               "  round = round + 1\n"
               "  SaveGame('save.xml')\n"
               "end\n");
        std::_Exit(3); // the loop never ends
    }

    bool WaitForFile(const std::string& path) {
        for (int i = 0; i < 20000; ++i) {
            if (std::ifstream(path).good())
                return true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }

    // The round the save holds, after checking that it is a whole game.
    double CheckedRound() {
        TiXmlDocument document;
        EXPECT_TRUE(document.LoadFile(SavePath().c_str())) << document.ErrorDesc();
        const TiXmlElement* first = document.FirstChildElement();
        EXPECT_TRUE(first && first->ValueStr() == "GameVersion");
        EXPECT_NE(document.FirstChildElement("PuzzleDisjoncteur"), nullptr);
        double round = -1.0;
        size_t payload = 0;
        for (const TiXmlElement* e = document.FirstChildElement(); e; e = e->NextSiblingElement()) {
            const char* name = e->Attribute("name");
            if (name && std::string(name) == "round")
                e->QueryDoubleAttribute("value", &round);
            if (name && std::string(name) == "payload")
                payload = std::string(e->Attribute("value")).size();
        }
        EXPECT_EQ(payload, size_t(kPayloadBytes));
        return round;
    }
};

TEST_F(SaveKillTest, EveryKillLeavesTheOldOrTheNewGame) {
    WriteScene(kA, "payload = string.rep('x', " + std::to_string(kPayloadBytes) + ")\n");
    StartNewGame();
    RunLua("round = 0");
    ASSERT_TRUE(Game().Save("save.xml"));
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> delayUs(0, 15000);
    double lastRound = 0.0;
    for (int kill = 0; kill < kKills; ++kill) {
        std::remove(ReadyPath().c_str());
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            RunChild(lastRound);
        const bool ready = WaitForFile(ReadyPath());
        if (ready)
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(ready) << "the game never started saving";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself: " << status;
        const double round = CheckedRound();
        ASSERT_FALSE(HasFailure()) << "after kill " << kill;
        ASSERT_GT(round, lastRound) << "an older game came back after kill " << kill;
        lastRound = round;
    }
}

} // namespace
