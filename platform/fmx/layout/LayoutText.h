#pragma once
// The framework's text form format ("object Name: TClass ... end"), read into and written
// from a tree of plain records: LayoutParser.cpp reads (tokens from LayoutLexer),
// LayoutTextWriter.cpp writes. Binding a tree to components is LayoutLoader's job, writing
// components into a tree ComponentLayoutWriter's.
#include <memory>
#include <vector>

#include "rtl/Exception.h"
#include "rtl/String.h"

class ELayoutError : public Exception {
public:
    using Exception::Exception;
};

struct TLayoutProperty;

// One property value as the format writes it.
struct TLayoutValue {
    enum class Kind {
        Integer,     // 12, -3
        Float,       // 16.000000000000000000 (kept as written in Text, parsed into Number)
        String,      // 'it''s' #13 'x' joined into one text
        Identifier,  // True, alClient, TAlignLayout.Client, FormCreate, claBlue
        Set,         // [akLeft, akTop] : Items hold Identifier values
        List,        // ( 'a' 'b' ) : Items hold any values
        Collection,  // < item ... end item ... end > : each item is a property list
        Binary,      // { 0A1B... } : Text holds the hexadecimal digits
    };
    Kind kind = Kind::Integer;
    String Text;     // Integer/Float as written, String decoded, Identifier, Binary hex
    double Number = 0;  // Integer and Float
    std::vector<TLayoutValue> Items;                          // Set, List
    std::vector<std::vector<TLayoutProperty>> CollectionItems;  // Collection
};

// "Name = value"; Name may be dotted ("Position.X", "TextSettings.WordWrap").
struct TLayoutProperty {
    String Name;
    TLayoutValue Value;
};

struct TLayoutObject {
    String Name;        // may be empty ("object TClass")
    String ClassName;
    bool Inherited = false;  // "inherited" in place of "object"
    bool Inline = false;     // "inline" in place of "object" (an embedded frame)
    std::vector<TLayoutProperty> Properties;            // in the order read or to write
    std::vector<std::unique_ptr<TLayoutObject>> Children;
};

// Reads one top-level object. Raises ELayoutError naming the line and what was expected.
std::unique_ptr<TLayoutObject> ReadLayoutText(const String& text);
// Writes the tree back in the framework's layout (two-space indent, CR LF line ends).
String WriteLayoutText(const TLayoutObject& root);
