#pragma once
// The whole framework in one include.
//
// Where to find things:
//   Types.h, Set.h, EnumInfo.h    value types, enumerations and their layout names, TSet
//   Event.h                       TEvent/TNotifyEvent/..., FireEvent (handler exceptions are shown)
//   TClassInfo.h, Published.h     run-time classes and published-property tables (FMX_CLASS, FMX_PUBLISHED)
//   TComponent.h, TFmxObject.h    ownership, names, notifications, loading/destroying; parent and children
//   TControl.h, TStyledControl.h  position, size, alignment, focus, actions; styles made of named parts
//   controls                      TEdit, TMemo, TLabel, TText, TButton, TCheckBox, TListBox, TTreeView,
//                                 TImage, TPanel, TMainMenu, TMenuItem, TPopupMenu, TImageList,
//                                 TActionList, TAction
//   TForm.h, TApplication.h       forms (NewForm, ShowModal, Close, focus), the application, the test hook
//   Dialogs.h                     ShowMessage
//   layout/                       layouts: the text format (LayoutText.h: lexer, parser, text writer),
//                                 binding to components (LayoutLoader.h), writing components
//                                 (ComponentLayoutWriter.h), compiled-in resources (LayoutResource.h)
//   Presentation.h, PlatformServices.h   the seam for a native presentation and platform services
//   Palette.h                     RegisterComponents and the palette
#include "fmx/ActnList.h"
#include "fmx/Dialogs.h"
#include "fmx/Forms.h"
#include "fmx/layout/LayoutLoader.h"
#include "fmx/layout/LayoutResource.h"
#include "fmx/layout/ComponentLayoutWriter.h"
#include "fmx/Menus.h"
#include "fmx/Objects.h"
#include "fmx/Palette.h"
#include "fmx/PlatformServices.h"
#include "fmx/StdCtrls.h"
#include "fmx/TEdit.h"
#include "fmx/TImageList.h"
#include "fmx/TListBox.h"
#include "fmx/TMemo.h"
#include "fmx/TTreeView.h"
