/*
 * Builds the screen that lists the save files and lets the player restore one or start afresh.
 * DisplayAllSaveFileData supplies the paths, and AddFile turns each into a row, a details page and
 * a SaveFileDataBox. The rows, pages and boxes are tied together by index alone, so they must be
 * added in the order of fileInfo. Restoring and erasing both go through a confirmation first, and
 * the components do the work on the files.
 */
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "art/ui/kit.h"
#include "profile/browser/display_all_save_file_data.h"
#include "scenes/profile/profile_scenes.h"

namespace scenes {
namespace {

using engine::Object;

constexpr float kDetailsWidth = 440;

// Says how a file is presented, chosen by how its name begins.
struct FileKind {
    std::string_view nameStart;
    const char* title;
    const char* icon;
    /// The profile in use cannot be restored over itself, and a career file is known to be no profile.
    bool offersRestore = true;
};

/// The first that fits holds.
constexpr FileKind kKinds[] = {
    {"KXVBsavefile.kxvb", "Current profile", art::icon::kUser, false},
    {"KXVBsavefile_BACKUP.", "Backup from the last match", art::icon::kSave},
    {"KXVBsavefile_BACKUP_", "Backup from before a restore", art::icon::kSave},
    {"KXVBsavefile_BROKEN_", "Profile set aside", art::icon::kInbox},
    {"ZEZE_", "Career (not a profile)", art::icon::kCard, false},
    {"", "Other file", art::icon::kFolder},
};

// The result is dereferenced without a test for the end, so the table must hold an entry that fits
// any name. Order matters too: a name beginning "KXVBsavefile_BACKUP_" fails the entry before it,
// which wants a full stop in that place.
const FileKind& KindOf(const std::string& name) {
    return *std::ranges::find_if(kKinds,
                                 [&](const FileKind& kind) { return name.starts_with(kind.nameStart); });
}

// The name serves only for the message; the file to restore is identified by its index in the
// browser.
void AskToRestore(DisplayAllSaveFileData& browser, int index, const std::string& name) {
    art::Confirm({.title = "RESTORE THIS FILE?",
                  .message = name + " will replace your profile. A backup of the profile is kept first.",
                  .yes = "RESTORE"},
                 browser.Guard([&browser, index] { browser.Overwrite(index); }));
}

void AskToStartAfresh(DeleteSaveData& eraser) {
    const auto erase = [&eraser] {
        if (eraser.DeleteSaveFileAndSaveNew())
            art::Toast("You have a new profile. The old one has been set aside.", art::icon::kCheck);
        else
            art::Toast("A new profile could not be saved.", art::icon::kWarning);
        // The scene is loaded again after success and failure alike, so the list is built anew in
        // both cases.
        engine::Scenes::Reload();
    };
    art::Confirm({.title = "START AFRESH?",
                  .message = "Your credits, XP, trophies and competitions go back to nothing. A copy of the "
                             "profile is set aside, and can be restored from this list.",
                  .yes = "START AFRESH",
                  .isDangerous = true},
                 eraser.Guard(erase));
}

/// A row in `files`, and in `details` the page that a tap on the row shows.
void AddFile(DisplayAllSaveFileData& browser, int index, art::Node<art::Choice> files, Object& details) {
    // at() throws if the index is outside fileInfo. Only the last part of the path is kept, since
    // KindOf compares how the name begins.
    const std::string name = std::filesystem::path(browser.fileInfo.at(index)).filename();
    const FileKind& kind = KindOf(name);
    auto row = art::ListButton(files, fmt::format("file_{}", index)).Height(96);
    row.OnClick([files, index] { files->Choose(index); });
    art::Icon(row, kind.icon, 30, art::kMuted);

    // The box gets the three things that depend on the file's contents: the header, the restore
    // button and the details text.
    auto box = row.With<SaveFileDataBox>();
    auto words = art::Column(row, 2).Fill().Justify(engine::Align::Center);
    art::Label(words, kind.title).Bold();
    box->header = art::Label(words, "Reading...", 18).Ink(art::kSky);
    art::Label(words, name, 15).Ink(art::kMuted);
    // Where there is nothing to restore, the button stays in a hidden holder.
    engine::Object& holder = kind.offersRestore ? row.Self() : art::Box(row).Hidden().Self();
    // The button is made for each kind of file, so restoreFileButton is set in every box. It
    // starts hidden itself; inside a hidden holder it stays out of sight even if the box shows it.
    box->restoreFileButton =
        art::SecondaryButton(holder, "RESTORE", fmt::format("restore_{}", index), art::icon::kReplay)
            .OnClick([&browser, index, name] { AskToRestore(browser, index, name); })
            .Hidden();

    // Hidden until its row is chosen; the page goes into files->pages at the position the row's
    // click refers to.
    auto page = art::ScrollList(details).Hidden();
    box->info = art::Paragraph(page, "", 17);
    files->pages.push_back(page);
    browser.fileBoxes.push_back(box);
}

}  // namespace

void BuildSaveFiles(engine::Scene& scene) {
    const art::Page page(scene, "SAVE FILES", {.back = "Settings"});
    auto& browser = scene.Add("browser").Add<DisplayAllSaveFileData>();
    browser.onRestored.Subscribe(browser, [] { art::Toast("Profile restored", art::icon::kCheck); });
    // The reason is passed on to the player as the message of the dialog.
    browser.onRestoreFailed.Subscribe(browser, [](std::string reason) {
        art::Confirm({.title = "NOT RESTORED", .message = std::move(reason), .no = ""});
    });

    auto columns = art::Row(page.body).Fill();
    auto files = art::ScrollList(art::Section(columns, "On this device").Fill(), "Nothing has been saved yet")
                     .With<art::Choice>();
    files->dress = art::Highlight;
    auto details = art::Box(art::Section(columns, "Contents").Width(kDetailsWidth)).Fill();
    // Reads fileInfo directly after the browser has been added, so the paths must be there by
    // then. With no files, no rows are added and the list keeps its text for the empty state.
    for (int index = 0; index < std::ssize(browser.fileInfo); ++index)
        AddFile(browser, index, files, details);

    // The eraser shares the browser's object, and the button's click handler refers to it there.
    auto& eraser = browser.Self().Add<DeleteSaveData>();
    art::DangerButton(page.topBar, "START AFRESH", "start_afresh", art::icon::kTrash).OnClick([&eraser] {
        AskToStartAfresh(eraser);
    });
}

}  // namespace scenes
