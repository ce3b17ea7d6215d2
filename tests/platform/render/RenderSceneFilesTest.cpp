/*
 * Writes small JSON scenes to a temporary assets folder, loads them through SceneManager and
 * checks what fog, meshes and post-processing volumes made of them. Bad scenes must fail with a
 * SceneError whose text names the faulty setting or component. Each test makes its World first,
 * then the scene folder, then writes its files before the load that reads them.
 */
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Fog.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PostProcessVolume.h"
#include "support/World.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

// Scene files written to a temporary assets folder for one test.
class SceneFiles {
public:
    // Keeps the current assets folder before replacing it. The process id in the name keeps test
    // processes that run at the same time out of each other's files.
    SceneFiles() : _saved(engine::Paths::Assets()), _dir(std::filesystem::temp_directory_path() / ("athlete-render-scenes-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_dir / "scenes");
        engine::Paths::SetAssetsDir(_dir);
    }
    ~SceneFiles() {
        // Paths goes back to the old folder before this one is deleted, so it never points at a
        // folder that is gone.
        engine::Paths::SetAssetsDir(_saved);
        std::filesystem::remove_all(_dir);
    }
    // The stream is a temporary, closed and flushed at the end of the statement, so a load right
    // after sees the whole text. Writing a name again replaces the old file.
    void Write(const std::string& name, const std::string& json) { std::ofstream(_dir / "scenes" / (name + ".json")) << json; }

private:
    std::filesystem::path _saved, _dir;
};

// Returns the load's error text, or an empty string when the scene loads, in which case a caller's
// search for a message fails. Other exception types pass through and fail the test.
std::string LoadError(const std::string& scene) {
    try {
        engine::SceneManager::LoadScene(scene);
    } catch (const engine::SceneError& e) {
        return e.what();
    }
    return "";
}

TEST(Fog, EachSceneSetsItFromItsSettings) {
    engine::test::World world;
    SceneFiles files;
    files.Write("Foggy", R"({"settings": {"render": {"fog": {"color": "#d1bd8c", "start": 25, "end": 250}}}, "objects": []})");
    files.Write("Clear", R"({"objects": []})");
    engine::SceneManager::LoadScene("Foggy");
    EXPECT_TRUE(engine::Fog::Enabled());
    // The hex pair d1 is 209 and 8c is 140, each scaled to 0..1 by 255.
    EXPECT_NEAR(engine::Fog::Color().r, 209 / 255.0f, 1e-6);
    EXPECT_NEAR(engine::Fog::Color().b, 140 / 255.0f, 1e-6);
    EXPECT_EQ(engine::Fog::StartDistance(), 25);
    EXPECT_EQ(engine::Fog::EndDistance(), 250);
    engine::SceneManager::LoadScene("Clear");
    // A scene without fog settings switches fog off; nothing carries over from the scene loaded
    // before.
    EXPECT_FALSE(engine::Fog::Enabled());
}

TEST(Fog, BadSettingsFailTheLoadNamingTheSetting) {
    engine::test::World world;
    SceneFiles files;
    files.Write("Typo", R"({"settings": {"render": {"fog": {"colour": "#ffffff"}}}, "objects": []})");
    files.Write("Word", R"({"settings": {"render": {"fog": {"start": "near"}}}, "objects": []})");
    files.Write("Other", R"({"settings": {"render": {"sky": true}}, "objects": []})");
    // The misspelt key is reported by its full path. The second load, in the message, runs only if
    // the check fails.
    EXPECT_NE(LoadError("Typo").find("/settings/render/fog/colour"), std::string::npos) << LoadError("Typo");
    EXPECT_NE(LoadError("Word").find("/settings/render/fog/start: expected a number"), std::string::npos);
    EXPECT_NE(LoadError("Other").find("/settings/render/sky"), std::string::npos);
}

TEST(MeshRenderer, SceneMeshesFollowTheirBones) {
    engine::test::World world;
    SceneFiles files;
    // Four corners of a unit square hang on bone 0, the arm; the fifth vertex has bone -1 and
    // follows no bone. The two triangles use only the square.
    files.Write("Body", R"({"objects": [
        {"name": "Athlete", "children": [{"name": "Arm", "position": [5, 0, 0]}],
         "components": [{"type": "MeshRenderer", "Bones": [{"ref": "Athlete/Arm"}],
                         "Vertices": [[0, 0], [0, 1], [1, 1], [1, 0], [-2, -2]], "UVs": [[0, 0], [0, 1], [1, 1], [1, 0], [0, 0]],
                         "VertexBones": [0, 0, 0, 0, -1], "Triangles": [0, 1, 2, 0, 2, 3]}]}]})");
    engine::SceneManager::LoadScene("Body");
    auto* mesh = world.Find<engine::MeshRenderer>("Athlete");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->mesh().TriangleCount(), 2u);
    engine::GameObject::Find("Athlete/Arm")->transform().SetLocalPosition({10, 3, 0});
    const engine::Bounds bounds = mesh->WorldBounds();
    // This corner is the boneless vertex: it stays put when the arm moves and counts towards the
    // bounds although no triangle uses it.
    EXPECT_EQ(bounds.min, engine::Vector3(-2, -2, 0));
    // Vertices on a bone are placed relative to it, so the square's corner (1, 1) goes to (10 + 1,
    // 3 + 1). Adding only the arm's movement from (5, 0) would give (6, 4).
    EXPECT_EQ(bounds.max, engine::Vector3(11, 4, 0));
}

TEST(MeshRenderer, BadMeshDataFailsTheLoad) {
    engine::test::World world;
    SceneFiles files;
    // Each case breaks one rule: index 3 with vertices 0 to 2, two indices for a triangle, one UV
    // for two vertices, and bone 2 with no bones listed.
    struct Case {
        const char* fields;
        const char* error;
    };
    for (Case c : {Case{R"("Vertices": [[0, 0], [1, 0], [0, 1]], "Triangles": [0, 1, 3])", "names a vertex that does not exist"},
                   Case{R"("Vertices": [[0, 0], [1, 0], [0, 1]], "Triangles": [0, 1])", "three vertex indices per triangle"},
                   Case{R"("Vertices": [[0, 0], [1, 0]], "UVs": [[0, 0]])", "one entry per vertex"},
                   Case{R"("Vertices": [[0, 0]], "VertexBones": [2])", "names a bone that does not exist"}})
    {
        // The fields are spliced into an open component, and the tail closes the component, its
        // object and the scene. Each case overwrites the same file.
        files.Write("Bad", std::string(R"({"objects": [{"name": "Mesh", "components": [{"type": "MeshRenderer", )") + c.fields + "}]}]}");
        const std::string error = LoadError("Bad");
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // Besides the cause, the error must say where it is: the first component of the first
        // object.
        EXPECT_NE(error.find("/objects/0/components/0"), std::string::npos) << error;
    }
}

TEST(PostProcessVolume, HoldsTheSettingsItsFileGives) {
    engine::test::World world;
    SceneFiles files;
    files.Write("Volumes", R"({"objects": [
        {"name": "Both", "components": [{"type": "PostProcessVolume", "ColorAdjustments": {"Saturation": -20}, "Vignette": {"Intensity": 0.25}}]},
        {"name": "Colour", "components": [{"type": "PostProcessVolume", "ColorAdjustments": {}}]}]})");
    files.Write("Typo", R"({"objects": [{"name": "V", "components": [{"type": "PostProcessVolume", "Vignette": {"Intensty": 1}}]}]})");
    engine::SceneManager::LoadScene("Volumes");
    auto* both = world.Find<engine::PostProcessVolume>("Both");
    // The checks run left to right and stop at the first null, and a failure ends the test before
    // the lines below dereference anything.
    ASSERT_TRUE(both && both->GetColorAdjustments() && both->GetVignette());
    EXPECT_EQ(both->GetColorAdjustments()->Saturation, -20);
    EXPECT_EQ(both->GetVignette()->Intensity, 0.25f);
    auto* colour = world.Find<engine::PostProcessVolume>("Colour");
    ASSERT_TRUE(colour && colour->GetColorAdjustments());
    // An empty ColorAdjustments block still creates the settings, with the default 0, while a
    // block left out, like Vignette here, gives a null pointer. Callers have to tell the two
    // apart.
    EXPECT_EQ(colour->GetColorAdjustments()->Saturation, 0);
    EXPECT_EQ(colour->GetVignette(), nullptr);
    EXPECT_NE(LoadError("Typo").find("unknown setting 'Intensty'"), std::string::npos) << LoadError("Typo");
}

}  // namespace
