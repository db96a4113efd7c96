/*
 * Supplies the plain values that controls, forms and the layout converter exchange, with little
 * behaviour beyond small derived results. Geometry is held in floats, and a colour in its own
 * 32-bit enumeration, so that it does not mix with ordinary integers by accident. An enumeration
 * that layouts can name is followed by FMX_ENUM_NAMES, whose list runs parallel to the
 * enumerators; the layout converter finds a value by its position in that list. Where several
 * values can hold at once, a TSet alias over the enumeration carries them.
 */
#pragma once
// Small value types and enumerations shared by the framework's classes (the FMX.Types vocabulary):
// points, sizes, rectangles, colours, alignment, modal results, key codes, and the names by
// which layouts write each enumeration.
#include <cstdint>

#include "fmx/EnumInfo.h"
#include "fmx/Set.h"

// Equality compares the floats exactly, so two points that differ only by rounding count as
// different.
struct TPointF {
    float X = 0;
    float Y = 0;
    friend bool operator==(const TPointF&, const TPointF&) = default;
};

struct TSizeF {
    float Width = 0;
    float Height = 0;
    friend bool operator==(const TSizeF&, const TSizeF&) = default;
};

struct TRectF {
    // The edges are stored, not an origin and a size, so moving a rectangle sideways means
    // changing Left and Right together.
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    // With Left 10 and Right 30 the width is 20; swapped edges give -20, since nothing is clamped
    // to zero.
    float Width() const { return Right - Left; }
    float Height() const { return Bottom - Top; }
    // No extent in one direction is enough: Left 10 and Right 10 is empty whatever the height, and
    // so are inverted edges.
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const TRectF&, const TRectF&) = default;
};

// A colour as alpha, red, green, blue in one 32-bit value (0xAARRGGBB).
enum class TAlphaColor : std::uint32_t {};
// Each part is widened to 32 unsigned bits before the shift; as a promoted signed int, an alpha of
// 0xFF shifted by 24 would not fit. Example: alpha 0xFF, red 0, green 0x80, blue 0 gives
// 0xFF008000, which is claGreen.
constexpr TAlphaColor MakeColor(std::uint8_t alpha, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return TAlphaColor((std::uint32_t{alpha} << 24) | (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) |
                       std::uint32_t{blue});
}
constexpr std::uint32_t ColorValue(TAlphaColor color) { return static_cast<std::uint32_t>(color); }

// Alpha 0 makes this fully transparent, unlike claBlack, which has the same red, green and blue
// but alpha 0xFF. A constant added here is known to layouts by name only when NamedColors in
// LayoutConverter.cpp lists it too.
inline constexpr TAlphaColor claNull = TAlphaColor(0x00000000);
inline constexpr TAlphaColor claBlack = TAlphaColor(0xFF000000);
inline constexpr TAlphaColor claWhite = TAlphaColor(0xFFFFFFFF);
inline constexpr TAlphaColor claRed = TAlphaColor(0xFFFF0000);
inline constexpr TAlphaColor claLime = TAlphaColor(0xFF00FF00);
inline constexpr TAlphaColor claBlue = TAlphaColor(0xFF0000FF);
inline constexpr TAlphaColor claGreen = TAlphaColor(0xFF008000);
inline constexpr TAlphaColor claNavy = TAlphaColor(0xFF000080);
inline constexpr TAlphaColor claMaroon = TAlphaColor(0xFF800000);
inline constexpr TAlphaColor claGray = TAlphaColor(0xFF808080);
inline constexpr TAlphaColor claSilver = TAlphaColor(0xFFC0C0C0);
inline constexpr TAlphaColor claYellow = TAlphaColor(0xFFFFFF00);

// Where a control sits in its parent.
enum class TAlignLayout {
    None, Top, Left, Right, Bottom, MostTop, MostBottom, MostLeft, MostRight, Client, Contents,
    Center, VertCenter, HorzCenter, Horizontal, Vertical, Scale, Fit, FitLeft, FitRight
};
// The names must stand in the order of the enumerators, because a layout name is turned into a
// value by casting its index: "Client" is at index 9 and Client has the value 9. Inserting an
// enumerator without its name at the same place would shift the meaning of the names after it.
FMX_ENUM_NAMES(TAlignLayout, L"None", L"Top", L"Left", L"Right", L"Bottom", L"MostTop", L"MostBottom",
               L"MostLeft", L"MostRight", L"Client", L"Contents", L"Center", L"VertCenter", L"HorzCenter",
               L"Horizontal", L"Vertical", L"Scale", L"Fit", L"FitLeft", L"FitRight")

enum class TAnchorKind { akLeft, akTop, akRight, akBottom };
FMX_ENUM_NAMES(TAnchorKind, L"akLeft", L"akTop", L"akRight", L"akBottom")
using TAnchors = TSet<TAnchorKind>;

// Center comes first, so a zero-initialised value means centred text and not leading text.
enum class TTextAlign { Center, Leading, Trailing };
FMX_ENUM_NAMES(TTextAlign, L"Center", L"Leading", L"Trailing")

enum class TTextTrimming { None, Character, Word };
FMX_ENUM_NAMES(TTextTrimming, L"None", L"Character", L"Word")

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
FMX_ENUM_NAMES(TFontStyle, L"fsBold", L"fsItalic", L"fsUnderline", L"fsStrikeOut")
using TFontStyles = TSet<TFontStyle>;

// Which text settings come from the style rather than from the control.
enum class TStyledSetting { Family, Size, Style, FontColor, Other };
FMX_ENUM_NAMES(TStyledSetting, L"Family", L"Size", L"Style", L"FontColor", L"Other")
using TStyledSettings = TSet<TStyledSetting>;

enum class TInteractiveGesture { Zoom, Pan, Rotate, TwoFingerTap, PressAndTap, LongTap, DoubleTap };
FMX_ENUM_NAMES(TInteractiveGesture, L"Zoom", L"Pan", L"Rotate", L"TwoFingerTap", L"PressAndTap", L"LongTap",
               L"DoubleTap")
using TInteractiveGestures = TSet<TInteractiveGesture>;

enum class TDataDetectorType { PhoneNumber, Link, Address, CalendarEvent };
FMX_ENUM_NAMES(TDataDetectorType, L"PhoneNumber", L"Link", L"Address", L"CalendarEvent")
using TDataDetectorTypes = TSet<TDataDetectorType>;

// Styled: drawn by the framework's style; Platform: the native control of the platform.
enum class TControlType { Styled, Platform };
FMX_ENUM_NAMES(TControlType, L"Styled", L"Platform")

enum class TCursor {
    crDefault, crArrow, crCross, crIBeam, crSizeNESW, crSizeNS, crSizeNWSE, crSizeWE, crUpArrow,
    crHourGlass, crNo, crAppStart, crHelp, crHandPoint, crSizeAll
};
FMX_ENUM_NAMES(TCursor, L"crDefault", L"crArrow", L"crCross", L"crIBeam", L"crSizeNESW", L"crSizeNS",
               L"crSizeNWSE", L"crSizeWE", L"crUpArrow", L"crHourGlass", L"crNo", L"crAppStart", L"crHelp",
               L"crHandPoint", L"crSizeAll")

enum class TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateItem>;

// Key codes of the keys that the framework itself handles.
using Word = std::uint16_t;
// These four codes equal the ASCII codes of the same characters, which does not hold for key codes
// in general.
inline constexpr Word vkTab = 9;
inline constexpr Word vkReturn = 13;
inline constexpr Word vkEscape = 27;
inline constexpr Word vkSpace = 32;

// How a modal form was closed: the value of the button that closed it, or mrCancel for Close.
using TModalResult = int;
// Zero is kept for "no result"; the values 1 to 8 below equal the Windows dialog button ids IDOK
// to IDCLOSE, so they should not be renumbered.
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrClose = 8;

// What closing a form does (the OnClose handler may change it).
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

enum class TFormPosition {
    Designed, Default, DefaultPosOnly, DefaultSizeOnly, ScreenCenter, DesktopCenter, MainFormCenter,
    OwnerFormCenter
};
FMX_ENUM_NAMES(TFormPosition, L"Designed", L"Default", L"DefaultPosOnly", L"DefaultSizeOnly", L"ScreenCenter",
               L"DesktopCenter", L"MainFormCenter", L"OwnerFormCenter")

enum class TFmxFormBorderStyle { None, Single, Sizeable, ToolWindow, SizeToolWin };
FMX_ENUM_NAMES(TFmxFormBorderStyle, L"None", L"Single", L"Sizeable", L"ToolWindow", L"SizeToolWin")

enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
FMX_ENUM_NAMES(TBorderIcon, L"biSystemMenu", L"biMinimize", L"biMaximize", L"biHelp")
using TBorderIcons = TSet<TBorderIcon>;

enum class TDeviceKind { Desktop, iPhone, iPad };
FMX_ENUM_NAMES(TDeviceKind, L"Desktop", L"iPhone", L"iPad")
using TDeviceKinds = TSet<TDeviceKind>;

enum class TImageWrapMode { Original, Fit, Stretch, Tile, Center, Place };
// Names may repeat between enumerations, since the property's type decides which list is searched:
// "Fit" is 1 here and 17 in TAlignLayout.
FMX_ENUM_NAMES(TImageWrapMode, L"Original", L"Fit", L"Stretch", L"Tile", L"Center", L"Place")
