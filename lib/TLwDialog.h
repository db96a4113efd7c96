#pragma once
// TLwDialog: small modal message boxes built in code from the styled controls. Each box
// operation builds its window, shows it modally, frees it (also when showing it raised) and
// tells by its result how it was closed. A user creates the object, shows one box, calls
// Release and deletes the object.
//
// Results are ints whose meaning flips between neighbours: "&Yes" is 0 from AskYesNo but 1
// from AskNoYes. Compare a result only with the answers of the box that gave it, below; the
// close box gives neither Yes nor Ok.
#include <memory>

#include "fmx/TImageList.h"
#include "rtl/String.h"
#include "rtl/TObject.h"

class TForm;

// The answers of AskYesNo, AskYesNoWithPicture and ConfirmUninstall.
struct TYesNoAnswer {
    static constexpr int Yes = 0;
    static constexpr int No = 1;  // "&No", the close box or Esc
};
// The answers of AskNoYes.
struct TNoYesAnswer {
    static constexpr int Yes = 1;
    static constexpr int No = 0;  // "&No", the close box or Esc
};
// The answers of ShowMessageOk, ShowInfoOk and the one-line message wrappers.
struct TOkAnswer {
    static constexpr int Ok = 1;
    static constexpr int NotOk = 0;  // the close box or Esc
};

class TLwDialog {
public:
    TLwDialog() = default;

    // "&Yes" left, "&No" right; the focus starts on "&No".
    [[nodiscard]] int AskYesNo(String title, String message);
    // "&No" left, "&Yes" right; the focus starts on "&No".
    [[nodiscard]] int AskNoYes(String title, String message);
    // The message at the top left, one "&Ok".
    int ShowMessageOk(String title, String message);
    // The message in the middle of the window, one "&Ok".
    int ShowInfoOk(String title, String message);
    // A question beside the image list's picture at that index (none when the list has no
    // picture there, or there is no list); the list is not owned.
    [[nodiscard]] int AskYesNoWithPicture(String title, String message, TCustomImageList* imageList, int imageIndex);
    [[nodiscard]] int ConfirmUninstall(String programName, TCustomImageList* imageList, int imageIndex);

    // One-line messages around a folder, a file or a shell error, shown with ShowMessageOk.
    int ShowErrorOpeningDirectory(String title, String folder);
    int ShowShellExecuteError(String title, String verb, String message);
    int ShowFileNotExists(String title, String fileName);
    int ShowDirectoryNotExists(String title, String folder);
    int ShowText(String title, String message);
    int ShowDirectoryNotCreated(String title, String folder);

    // Takes a text and does nothing with it; always 0. Kept for the library's interface.
    int Reserved(String) { return 0; }
    // Frees nothing; users call it just before deleting the object.
    int Release() { return 0; }
    // A new dialog object (the caller deletes it) that has not given any default focus yet.
    [[nodiscard]] std::unique_ptr<TLwDialog> Clone() const;

    // The OnActivate handler of the four common boxes: on the first activation that finds the
    // window's "pBtnNo" or "pBtnOk", that button gets the focus; after that, never again for
    // this object, so later activations leave the focus where the user put it.
    void FocusDefaultButton(TObject* sender);

private:
    enum class TMessagePlacement { TopLeft, Centered };

    // The common frame up to its buttons: the window and the message label.
    std::unique_ptr<TForm> CreateFrame(const String& title, const String& message, float width, float height,
                                       TMessagePlacement placement);

    bool FDefaultFocused = false;
};
