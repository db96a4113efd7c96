#pragma once
// TLwAbout: the About box, "About me", built in code: a picture from the caller's image list,
// the product name, "version " + the version text, the author, the e-mail address and the web
// page as links, and "&Close". The constructor builds the window; ShowModal shows it (again and
// again if called again); the window goes with the object. A user creates the object, shows
// it, calls Release and deletes the object.
#include <memory>

#include "fmx/TImageList.h"
#include "fmx/Types.h"
#include "lib/TLwAboutInfo.h"
#include "rtl/String.h"
#include "rtl/TObject.h"

class TComponent;
class TForm;

class TLwAbout {
public:
    // The window and the contact data are made for the owner; the image list is not owned.
    TLwAbout(TComponent* owner, String productName, String versionText, TCustomImageList* imageList,
             int imageIndex);
    ~TLwAbout();
    TLwAbout(const TLwAbout&) = delete;
    TLwAbout& operator=(const TLwAbout&) = delete;

    // The window's modal result: 1 for "&Close", 2 for the close box.
    int ShowModal();
    // Releases the contact data; 0.
    int Release();
    // A new About box with this one's arguments and a window of its own.
    std::unique_ptr<TLwAbout> Clone() const;

    // The window, for whoever wants to look at it before it is shown.
    TForm& Form() const { return *FForm; }

private:
    void BuildForm();
    void MailClick(TObject* sender);
    void WebPageClick(TObject* sender);
    // Esc closes the box as its close box does, as the system's own dialogs do.
    void FormKeyDown(TObject* sender, Word& key, wchar_t& keyChar, TShiftState shift);

    std::unique_ptr<TLwAboutInfo> FInfo;
    TComponent* FOwner;
    String FProductName;
    String FVersionText;
    TCustomImageList* FImageList;
    int FImageIndex;
    std::unique_ptr<TForm> FForm;
};
