// cadence_atlas: packs rendered sprites into atlases, and draws a contact sheet of atlases.
//   cadence_atlas pack --name UI --out-dir build/content/Resources/Atlases sprite.png...
//   cadence_atlas sheet --out docs/art-preview.png UI.json...

#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/atlas/AtlasBuilder.h"
#include "tools/atlas/ContactSheet.h"

int main(int argc, char** argv) {
    using namespace cadence::atlas;
    CLI::App app{"Sprite atlas packer"};
    // Exactly one subcommand must be given, which is why the code after parsing can take "not
    // pack" to mean sheet.
    app.require_subcommand(1);

    auto* pack = app.add_subcommand("pack", "pack PNG sprites into one atlas");
    std::string name;
    std::filesystem::path outDir;
    std::vector<std::filesystem::path> sprites;
    // The options write straight into these variables, so a flag left out keeps the default from
    // the struct, and the variables have to outlive the parse.
    LayoutOptions layout;
    pack->add_option("--name", name, "atlas name (picture and index file name)")->required();
    pack->add_option("--out-dir", outDir, "folder for <name>.png and <name>.json")->required();
    pack->add_option("--padding", layout.padding, "pixels between sprites")
        ->check(CLI::Range(0, 64));
    pack->add_option("--max-size", layout.maxSize, "largest atlas side")
        ->check(CLI::Range(16, 16384));
    pack->add_option("sprites", sprites, "PNG files")->required()->check(CLI::ExistingFile);

    auto* sheet = app.add_subcommand("sheet", "draw a contact sheet of packed atlases");
    std::filesystem::path sheetOut;
    std::vector<std::filesystem::path> indexes;
    SheetOptions sheetOptions;
    sheet->add_option("--out", sheetOut, "PNG to write")->required();
    sheet->add_option("--tile", sheetOptions.tile, "tile size")->check(CLI::Range(8, 1024));
    // The lower limit of 1 matters: MakeContactSheet divides by the column count.
    sheet->add_option("--columns", sheetOptions.columns, "tiles per row")
        ->check(CLI::Range(1, 100));
    sheet->add_option("--skip-suffix", sheetOptions.skipSuffix, "leave out sprites ending so");
    sheet->add_option("indexes", indexes, "atlas JSON files")->required()->check(CLI::ExistingFile);

    // On a bad argument, and also after --help, this macro prints the message and returns from
    // main with the exit code CLI11 chooses, so nothing below runs.
    CLI11_PARSE(app, argc, argv);
    try {
        // A subcommand converts to true once it has been parsed.
        if (*pack) {
            const AtlasIndex index = BuildAtlas(name, sprites, outDir, layout);
            std::cout << name << ": " << index.sprites.size() << " sprites, " << index.width
                      << " x " << index.height << "\n";
        } else {
            // The whole sheet is drawn before Save opens the output, so an unreadable atlas leaves
            // an earlier picture at that path as it was.
            MakeContactSheet(indexes, sheetOptions).Save(sheetOut);
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";  // each names its file first
        return 1;
    }
    return 0;
}
