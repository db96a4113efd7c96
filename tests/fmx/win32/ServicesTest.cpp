// The platform services that the library asks the framework for: the clipboard, the PNG
// decoder (the image lists' pictures) and the folder picker.
#include "NativeFixture.h"
#include "fmx/TOpenDialog.h"
#include "rtl/Compare.h"

namespace {

// A 2 x 1 PNG: an opaque red pixel and a half-transparent blue one.
const std::vector<std::uint8_t> TwoPixelPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
    0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03,
    0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

template <class I>
I& Service() {
    I* service = TPlatformServices::Current().SupportsPlatformService<I>();
    if (!service) throw Exception(L"service not registered");
    return *service;
}

}  // namespace

TEST_F(NativeTest, ClipboardTakesAndGivesBackText) {
    const String text(L"C:\\Lib;D:\\Grüße € x");
    Service<IFMXClipboardService>().SetClipboard(text);
    EXPECT_EQ(Service<IFMXClipboardService>().GetClipboard(), text);
    Service<IFMXClipboardService>().SetClipboard(L"");
    EXPECT_EQ(Service<IFMXClipboardService>().GetClipboard(), String());
}

TEST_F(NativeTest, PngDataDecodesToTheFrameworksColours) {
    TBitmap bitmap;
    ASSERT_TRUE(Service<IFMXBitmapCodecService>().DecodePng(TwoPixelPng, bitmap));
    EXPECT_EQ(bitmap.Width(), 2);
    EXPECT_EQ(bitmap.Height(), 1);
    EXPECT_EQ(ColorValue(bitmap.Pixel(0, 0)), 0xFFFF0000u);
    EXPECT_EQ(ColorValue(bitmap.Pixel(1, 0)), 0x800000FFu);
    std::vector<std::uint8_t> broken(TwoPixelPng.begin(), TwoPixelPng.begin() + 40);
    EXPECT_FALSE(Service<IFMXBitmapCodecService>().DecodePng(broken, bitmap));
    EXPECT_FALSE(Service<IFMXBitmapCodecService>().DecodePng({1, 2, 3}, bitmap));
}

namespace {

// Presses a button of the folder dialog once it is up (it runs its own loop on this thread).
UINT PickerButton = IDCANCEL;
const wchar_t* PickerTyped = L"";  // typed into the name box before IDOK
std::wstring PickerTitle;

BOOL CALLBACK PressDialogButton(HWND window, LPARAM) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring_view(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    PickerTitle = title;
    if (PickerButton == IDOK) {
        EnumChildWindows(window, [](HWND child, LPARAM) -> BOOL {
            wchar_t childClass[16] = {};
            GetClassNameW(child, childClass, 16);
            if (std::wstring_view(childClass) == L"Edit") SetWindowTextW(child, PickerTyped);
            return TRUE;
        }, 0);
    }
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(PickerButton, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, static_cast<int>(PickerButton))));
    return FALSE;
}

// Presses on every tick until the dialog has gone (the caller kills the timer).
void CALLBACK PressPickerButton(HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), &PressDialogButton, 0); }

}  // namespace

TEST_F(NativeTest, FolderPickerCancelledGivesNothing) {
    String folder = L"unchanged";
    PickerButton = IDCANCEL;
    const UINT_PTR timer = SetTimer(nullptr, 0, 200, &PressPickerButton);
    const bool chosen = Service<IFMXDialogService>().SelectFolder(L"Pick a folder", L"C:\\windows", folder);
    KillTimer(nullptr, timer);
    EXPECT_FALSE(chosen);
    EXPECT_EQ(folder, String(L"unchanged"));
}

TEST_F(NativeTest, OpenDialogGivesTheFolderChosen) {
    TOpenDialog dialog(nullptr);
    dialog.SetTitle(L"Pick the library folder");
    dialog.SetInitialDir(L"C:\\windows");
    PickerButton = IDOK;
    PickerTyped = L"C:\\users";
    const UINT_PTR timer = SetTimer(nullptr, 0, 200, &PressPickerButton);
    const bool chosen = dialog.Execute();
    KillTimer(nullptr, timer);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(CompareText(dialog.FileName(), L"C:\\users"), 0) << dialog.FileName();
    EXPECT_EQ(PickerTitle, L"Pick the library folder");
}

TEST_F(NativeTest, OnlyOnePresentationAtATime) {
    std::optional<TWin32Platform> second;
    EXPECT_THROW(second.emplace(), EInvalidOperation);
    // The refused one took nothing down.
    EXPECT_NE(TPlatformServices::Current().SupportsPlatformService<IFMXClipboardService>(), nullptr);
    Form->Show();
    EXPECT_NE(Native(*Form), nullptr);
}
