/*
 * Builds, shows and applies the file list of the Select Schedules dialog. FolderFiles lists the
 * ".vks" names, MarkShown flags the ones master shows, the list is sorted, and ReadOfferHeader
 * keeps only files whose header reads. Each kept offer's index tags its dialog row, so
 * CheckedSchedules maps rows back through that index rather than by position. After a confirmed
 * change the order is: replace the shown list, Reload, WriteMasterList, Repaint.
 */
#include "mainwin/SelectSchedules.h"

#include <QDialog>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

#include "mainwin/TAddRemoveDlg.h"
#include "model/CompressStream.h"
#include "model/Cp1252.h"
#include "model/Errors.h"
#include "model/FileBytes.h"
#include "model/Folders.h"
#include "model/MemStream.h"
#include "model/Records.h"
#include "model/ScheduleFile.h"
#include "platform/TextCodec.h"
#include "prefs/PrefsFile.h"
#include "widgets/ModalRunner.h"
#include "widgets/tWaitCursor.h"

namespace {

// "*.VKS" as the platform the files come from matches it: without regard to case.
bool IsScheduleFileName(const std::string& name) {
    // The length test keeps substr from getting a start that wraps below zero; "x.VKS" yields
    // ".VKS", which matches ".vks" ignoring case.
    return name.size() >= 4 &&
           PathToQString(name.substr(name.size() - 4)).compare(".vks", Qt::CaseInsensitive) == 0;
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    return PathToQString(a).toUpper() == PathToQString(b).toUpper();
}

bool LessIgnoringCase(const tScheduleOffer& a, const tScheduleOffer& b) {
    const QString left = PathToQString(a.FileName);
    const QString right = PathToQString(b.FileName);
    const int order = left.compare(right, Qt::CaseInsensitive);
    // Names equal ignoring case fall back to a case-sensitive compare so the order is total:
    // "Abc.vks" sorts before "abc.vks" because 'A' (65) is below 'a' (97).
    return order != 0 ? order < 0 : left < right;
}

// Every directory entry of SchedulesFolder matching the mask; none when it cannot be listed.
std::vector<tScheduleOffer> FolderFiles() {
    std::vector<tScheduleOffer> files;
    std::error_code ec;
    // The error_code overloads never throw; a failure on opening or on any step ends the loop and
    // returns the names gathered so far.
    std::filesystem::directory_iterator it(SchedulesFolder, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (IsScheduleFileName(name)) {
            // The description is filled later by ReadOfferHeader; the shown mark is set by
            // MarkShown.
            files.push_back({std::move(name), {}, false});
        }
    }
    return files;
}

// Marks the folder file of every schedule master shows; a shown schedule whose file is gone is
// added, so that it fails the header test and drops out of the list after a change.
void MarkShown(const tMasterSchedule* master, std::vector<tScheduleOffer>& files) {
    if (master == nullptr) {
        return;
    }
    for (const auto& info : master->Schedules) {
        if (info == nullptr || info->FileName == DefaultScheduleName) {
            continue;
        }
        // Stored names are Windows-1252 while directory names are UTF-8, so the stored name is
        // converted before comparing.
        const std::string name = Cp1252ToUtf8(info->FileName);
        // On a file system that tells case apart, the exact name wins over a look-alike.
        auto found = std::find_if(files.begin(), files.end(),
                                  [&](const tScheduleOffer& f) { return f.FileName == name; });
        if (found == files.end()) {
            found = std::find_if(files.begin(), files.end(), [&](const tScheduleOffer& f) {
                return SameNameIgnoringCase(f.FileName, name);
            });
        }
        if (found != files.end()) {
            found->Shown = true;
        } else {
            files.push_back({name, {}, true});
        }
    }
}

// The description of a schedule file whose header is valid; false for any failure.
bool ReadOfferHeader(const std::string& fileName, std::string& description) {
    try {
        std::vector<std::uint8_t> bytes;
        std::string failure;
        // The failure text is not used; any read failure just leaves the file out.
        if (!ReadFileBytes(SchedulesFolder + fileName, bytes, failure)) {
            return false;
        }
        TMemoryStream container(std::move(bytes));
        tMemStream payload;
        DecompressStream(container, payload, false);
        // Rewinds the decompressed data so the header is read from its first byte.
        payload.Seek(0);
        tScheduleHeader header;
        if (!ReadScheduleHeader(payload, header)) {
            return false;
        }
        description = std::move(header.Description);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

bool CollectScheduleOffers(const tMasterSchedule* master, std::vector<tScheduleOffer>& offers) {
    offers.clear();
    std::vector<tScheduleOffer> files = FolderFiles();
    // An empty or unlistable folder is reported with the same error as a folder with no valid
    // file.
    if (files.empty()) {
        SayError(-13);
        return false;
    }
    MarkShown(master, files);
    // Sorting happens before the header reads, so the kept offers stay in this order.
    std::sort(files.begin(), files.end(), LessIgnoringCase);

    for (tScheduleOffer& file : files) {
        // Only files that pass are moved into offers; files is not used after this loop.
        if (ReadOfferHeader(file.FileName, file.Description)) {
            offers.push_back(std::move(file));
        }
    }
    if (offers.empty()) {
        SayError(-13);
        return false;
    }
    return true;
}

void FillAddRemoveDlg(TAddRemoveDlg& dialog, const std::vector<tScheduleOffer>& offers) {
    // The position i in offers becomes the row's file index.
    for (std::size_t i = 0; i < offers.size(); ++i) {
        dialog.AddSchedule(ToQString(offers[i].Description), PathToQString(offers[i].FileName),
                           static_cast<int>(i), offers[i].Shown);
    }
}

bool CheckedSchedules(const TAddRemoveDlg& dialog, const std::vector<tScheduleOffer>& offers,
                      std::vector<std::string>& newShown) {
    bool changed = false;
    std::vector<std::string> checked;
    for (int row = 0; row < dialog.RowCount(); ++row) {
        const int index = dialog.RowFileIndex(row);
        // Rows that are not file rows (index -1) or carry an index past the list are ignored.
        if (index < 0 || static_cast<std::size_t>(index) >= offers.size()) {
            continue;
        }
        const tScheduleOffer& offer = offers[static_cast<std::size_t>(index)];
        const bool isChecked = dialog.IsRowChecked(row);
        // One differing row is enough, e.g. a shown file left unchecked or an unshown file
        // checked.
        changed = changed || isChecked != offer.Shown;
        if (isChecked) {
            checked.push_back(offer.FileName);
        }
    }
    if (changed) {
        // newShown is left untouched when nothing changed.
        newShown = std::move(checked);
    }
    return changed;
}

bool SelectShownSchedules(std::vector<std::string>& shownScheduleList,
                          const tMasterSchedule* master, const tSelectSchedulesHooks& hooks,
                          QWidget* parent) {
    try {
        // The hourglass covers the folder scan and header reads; Restore puts the cursor back
        // before the modal dialog runs.
        tWaitCursor hourglass;
        std::vector<tScheduleOffer> offers;
        if (!CollectScheduleOffers(master, offers)) {
            return false;
        }
        TAddRemoveDlg dialog(parent);
        FillAddRemoveDlg(dialog, offers);
        hourglass.Restore();

        std::vector<std::string> newShown;
        if (RunModal(dialog) != QDialog::Accepted || !CheckedSchedules(dialog, offers, newShown)) {
            return false;
        }
        shownScheduleList = std::move(newShown);
        // Either hook may be empty; an empty one is skipped.
        if (hooks.Reload) {
            hooks.Reload();
        }
        WriteMasterList(shownScheduleList);
        if (hooks.Repaint) {
            hooks.Repaint();
        }
        return true;
    } catch (const std::exception& failure) {
        SayError(7, failure.what());
        return false;
    }
}
