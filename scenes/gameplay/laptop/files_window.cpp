/*
 * Draws the files app: a list of four folders, each with a page that shows five files. All the
 * content comes from the constant table, and addFolder turns one entry of it into a row and its
 * page in the PageList. The files are only for looking at, as their lines are given no click
 * handler.
 */
#include <array>

#include "scenes/gameplay/laptop/windows.h"

namespace od {
namespace {

// The symbol marks each file on the page, while the folder's own row shows the common folder icon.
// The colour is used for both. Fill in all five files, because a pair left out would hold null
// names.
struct Folder {
    const char* name;
    char32_t symbol;
    Color color;
    /// Each file's name and size.
    std::array<std::pair<const char*, const char*>, 5> files;
};

// clang-format off
constexpr std::array kFolders{
    Folder{"Documents", icon::kDocument, palette::kCoral,
           {{{"Staff handbook.pdf", "2.4 MB"}, {"Floor 12 plan.pdf", "310 KB"},
             {"Printer manual.pdf", "18 MB"}, {"Meeting notes.txt", "6 KB"},
             {"Cafeteria menu.pdf", "120 KB"}}}},
    Folder{"Sheets", icon::kSheet, palette::kLeaf,
           {{{"Budget.csv", "48 KB"}, {"Budget, final.csv", "51 KB"},
             {"Budget, really final.csv", "52 KB"}, {"Holiday planner.csv", "12 KB"},
             {"Plant watering rota.csv", "0 KB"}}}},
    Folder{"Slides", icon::kSlides, palette::kWood,
           {{{"Welcome aboard.pdf", "5.1 MB"}, {"Goals for the year.pdf", "3.8 MB"},
             {"Fire drill.pdf", "940 KB"}, {"Going paperless.pdf", "7.2 MB"},
             {"Why we need fewer meetings.pdf", "64 MB"}}}},
    Folder{"Photos", icon::kPhoto, palette::kTeal,
           {{{"Team picnic.jpg", "3.3 MB"}, {"View from my desk.jpg", "2.9 MB"},
             {"Birthday cake.jpg", "2.2 MB"}, {"Whiteboard.jpg", "1.7 MB"},
             {"The plants, in better days.jpg", "3.0 MB"}}}},
};
// clang-format on

void addFolder(PageList& list, const Folder& folder) {
    // One entry gives both the row in the list and the page that belongs to it.
    const auto [row, page] = list.addEntry(folder.name);
    addIcon(row, alignedTo(anchor::kLeft, {26, 0}, {64, 64}), icon::kFolder, folder.color);
    addLabel(row, filling(110, 0, 12, 0), folder.name, bold(36, palette::kNavy, Align::Left));

    constexpr float kLineHeight = 100;
    // Lines go down the page, so y falls by kLineHeight each time: -10, -110, -210, -310 and -410.
    float y = -10;
    for (const auto& [name, size] : folder.files) {
        SceneObject& line = addArea(page, name, across(anchor::kTop, y, kLineHeight, 36));
        addIcon(line, alignedTo(anchor::kLeft, {0, 0}, {52, 52}), folder.symbol, folder.color);
        // The right inset of 200 keeps a long name away from the size, which is set against the
        // right edge of the same line.
        addLabel(line, filling(76, 0, 200, 0), name, plain(34, palette::kNavy, Align::Left));
        addLabel(line, filling(), size, plain(28, palette::kSlate, Align::Right));
        // No divider goes under the last file. This compares pointers and not letters, which works
        // because name is read from this same array. Names within a folder must differ, since
        // equal literals may share one address.
        if (name != folder.files.back().first)
            addBox(line, across(anchor::kBottom, 0, 3), palette::kSand, 0);
        y -= kLineHeight;
    }
}

} // namespace

void addFilesWindow(SceneObject& desktop, DesktopController& laptop) {
    const AppWindow window = addAppWindow(desktop, apps::kFiles);
    laptop.filePanel = window.root;
    window.close.onClick.add(laptop, &DesktopController::DisableFilePanel);

    auto& list = window.body.add<PageList>(380.0f);
    for (const Folder& folder : kFolders) addFolder(list, folder);
}

} // namespace od
