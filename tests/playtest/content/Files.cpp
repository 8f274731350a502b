/*
 * Loads content and turns what cannot be loaded into findings. CheckAssets picks a loader by the
 * folder or ending of a file's name, and decodes pictures and sounds to the end, since damage may
 * lie beyond a header that reads well. CheckLoneTemplates loads templates that no YAML file
 * mentions, and CheckScenes takes a running simulation through the scenes of the index. All three
 * work through Try, so one broken file does not keep the others from being checked.
 */
#include "playtest/content/Files.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "desktop/simulation/Simulation.h"
#include "engine/animation/StateMachine.h"
#include "engine/audio/Decoder.h"
#include "engine/audio/SoundClip.h"
#include "engine/data/Scenes.h"
#include "engine/data/Templates.h"
#include "engine/render/Sprite.h"
#include "engine/render/model/Model.h"

namespace qh::playtest {
namespace {

constexpr size_t kSamplesAtOnce = 4096;
constexpr float kLengthTolerance = 0.01F;  ///< Seconds.

void DecodeModel(const std::string& name) {
    for (const Material& material : Model::Load(name).materials) {
        for (const auto& image : {material.texture, material.lightmap}) {
            if (image) {
                image->Decode();
            }
        }
    }
}

void DecodeSound(const std::string& name) {
    const SoundClip clip = SoundClip::Load(name);
    Decoder decoder(clip);
    std::array<std::int16_t, kSamplesAtOnce> samples{};
    size_t total = 0;
    while (const size_t count = decoder.Read(samples)) {
        total += count;
    }
    // The total counts the samples of all channels together, hence the product: 88200 samples in
    // stereo at 44100 Hz last 88200 / (2 * 44100) = 1 s.
    const float seconds = static_cast<float>(total) / static_cast<float>(decoder.Channels() * decoder.SampleRate());
    if (std::abs(seconds - clip.length) > kLengthTolerance) {
        throw LoadError(fmt::format("only {:.2f} of its {:.2f} s can be decoded", seconds, clip.length));
    }
}

void ReadAnimation(const std::string& name) {
    const DataNode file = DataNode::Load(name);
    if (file.Find("states") != nullptr || file.Find("layers") != nullptr) {
        StateMachine::Load(name);
    } else {
        AnimationClip::Load(name);
    }
}

void LoadFile(const std::string& name) {
    if (name.ends_with(".png")) {
        Sprite::Load(name).image.Decode();
    } else if (name.ends_with(".glb")) {
        DecodeModel(name);
    } else if (name.ends_with(".ogg")) {
        DecodeSound(name);
    } else if (name.starts_with("animations/")) {
        // This case must stay ahead of the YAML ending, or an animation in YAML would only be
        // parsed and never read as a clip or state machine.
        ReadAnimation(name);
    } else if (name.ends_with(".yaml")) {
        DataNode::Load(name);
    } else if (!name.ends_with(".txt")) {
        throw LoadError("the game reads no file of this kind");
    }
}

// Only a LoadError becomes a finding; an exception of another kind ends the whole check.
void Try(Findings& findings, const std::string& name, const std::function<void()>& load) {
    try {
        load();
    } catch (const LoadError& error) {
        findings.errors.Add("{} does not load: {}", name, error.what());
    }
}

}  // namespace

void CheckAssets(Findings& findings) {
    for (const std::string& name : ListContent("")) {
        Try(findings, name, [&name] { LoadFile(name); });
    }
}

void CheckLoneTemplates(Findings& findings) {
    std::string allFiles;
    for (const std::string& name : ListContent("", ".yaml")) {
        allFiles += ReadContent(name);
    }
    for (const char* folder : {"templates", "days"}) {
        for (const std::string& name : ListContent(folder, ".yaml")) {
            // The name is sought anywhere in the joined text, so even a mention in a YAML comment
            // counts as naming the file.
            if (allFiles.find(name) == std::string::npos) {
                Try(findings, name, [&name] { LoadTemplate(name); });
            }
        }
    }
}

void CheckScenes(Simulation& run, Findings& findings, const std::function<void()>& inspect) {
    const Asset<DataNode> index = LoadAsset<DataNode>("scenes/index.yaml");
    for (const DataNode& scene : index->AsMap()) {
        Try(findings, scene.AsText(), [&] {
            Scenes::Current().Load(scene.Key());
            if (!run.StepUntil([&scene] { return Scenes::Current().ActiveName() == scene.Key(); })) {
                // Thrown as a LoadError so that Try reports it under this scene's text and the
                // loop goes on to the next scene.
                throw LoadError("it never becomes the active scene");
            }
            run.Step();
            inspect();
        });
    }
}

}  // namespace qh::playtest
