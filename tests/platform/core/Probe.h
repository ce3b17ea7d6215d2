/*
 * Provides a test component that records which callbacks reach it and in what order, and that
 * carries fields of several kinds for scene files to fill. Callbacks go through Note into one
 * static journal, which tests read and must clear between checks.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

#include <string>
#include <vector>

namespace engine::test {

// Writes every callback it receives into a shared journal ("Label:Callback").
class Probe : public Component {
public:
    static std::vector<std::string>& Journal();

    std::string Label = "probe";
    Ref<GameObject> Other;
    Ref<Probe> Peer;
    std::vector<float> Numbers;
    int Count = 0;
    std::vector<int> Counts;
    bool LogUpdates = false;

    void Describe(Fields& f) override {
        f("Label", Label)("Other", Other)("Peer", Peer)("Numbers", Numbers)("Count", Count)("Counts", Counts)("LogUpdates", LogUpdates);
    }
    // Noted before the answer, so a refused message also leaves a line; "Ping" alone counts as
    // handled.
    bool OnMessage(std::string_view message) override {
        Note(std::string(message));
        return message == "Ping";
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Off by default, so frames do not bury the other callbacks in Update lines.
        if (LogUpdates) Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& what) { Journal().push_back(Label + ":" + what); }
};

}  // namespace engine::test
