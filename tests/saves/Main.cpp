/*
 * Reads the command line, runs the one check that it asks for and turns the result into the exit
 * code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "saves/Checks.h"

namespace qh::savecheck {
namespace {

int Main(int argumentCount, char** arguments) {
    int rounds = 0;
    std::uint64_t seed = 1;
    bool oneKeyAtATime = false;

    CLI::App app("Tries to make Quillhaven lose its player's progress.", "savecheck");
    app.require_subcommand(1);
    CLI::App* kill = app.add_subcommand("kill", "Kill the game at random moments");
    // Being required and positive, this option never lets the initial 0 reach CheckKills.
    kill->add_option("--rounds", rounds, "How often")->required()->check(CLI::PositiveNumber);
    kill->add_option("--seed", seed, "Of the game and of the moments (1)");
    CLI::App* damage = app.add_subcommand("damage", "Play on saves with damaged values");
    damage->add_flag("--each", oneKeyAtATime, "One key at a time rather than many at once");
    // On a parsing error or a call for help, this macro returns from Main, and no check runs.
    CLI11_PARSE(app, argumentCount, arguments);

    // Exactly one subcommand is parsed by now, so without kill it is damage.
    return (kill->parsed() ? CheckKills(rounds, seed) : CheckDamage(oneKeyAtATime)) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace qh::savecheck

int main(int argc, char** argv) {
    try {
        return qh::savecheck::Main(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "savecheck: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
