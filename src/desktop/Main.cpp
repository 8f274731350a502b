/*
 * Reads the command line, then builds the platform and the engine, loads the first scene and runs
 * until the platform returns. Mistakes in the options end inside `Main` through CLI11, while other
 * standard exceptions travel up to `main`, which prints them and returns a failure code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "desktop/Launch.h"
#include "desktop/window/WindowPlatform.h"
#include "engine/Engine.h"
#include "engine/data/Scenes.h"

namespace qh {
namespace {

void Play(const std::string& dataFolder, const WindowSettings& window) {
    const std::string content = FindContentFolder();
    // The default folder is looked up only when no folder was named, so `--data-dir` also works
    // for a user without a home. The platform is declared before the engine that uses it and so is
    // destroyed after it.
    WindowPlatform platform(dataFolder.empty() ? DefaultDataFolder() : dataFolder, window);
    Engine engine(platform, content);
    Scenes::Current().Load(0);
    platform.Run(engine);
}

int Main(int argumentCount, char** arguments) {
    std::string dataFolder;
    WindowSettings window;
    const auto setSize = [&window](const std::string& text) {
        const std::optional<PixelSize> size = ParseSize(text);
        if (!size) {
            // CLI11 calls this while it parses, so `CLI11_PARSE` catches the error, prints it and
            // returns from `Main` before a window opens.
            throw CLI::ValidationError("--size", "expected a width and a height in pixels, such as 1280x720");
        }
        window.width = size->width;
        window.height = size->height;
    };

    CLI::App app("Quillhaven: look after the baby, the house and yourself, one day at a time.", "quillhaven");
    app.set_help_flag("--help", "Show this help");
    app.set_version_flag("--version", "Quillhaven " QUILLHAVEN_VERSION, "Show the version");
    app.add_option("--data-dir", dataFolder, "Keep the save and the logs in this folder")->type_name("DIR");
    app.add_option_function<std::string>("--size", setSize, "The window's size (1280x720)")->type_name("WxH");
    app.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    CLI11_PARSE(app, argumentCount, arguments);

    Play(dataFolder, window);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace qh

int main(int argc, char** argv) {
    try {
        return qh::Main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillhaven: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
