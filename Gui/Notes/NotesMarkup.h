#pragma once
#include <QString>

// Whether the toolkit's rich-text reader may be given a text. Deep nesting
// costs it time that grows with the square of the depth when reading and
// doubles with every table level when laying out, so a note nested deeper
// than these limits is shown as plain text instead.
namespace NotesMarkup {
constexpr int MaxElementDepth = 256;
constexpr int MaxTableDepth = 8;

// Reads the text the way the toolkit's reader splits it into tags and
// follows the open elements, erring towards deeper: true when neither limit
// can be passed. Linear in the length of the text.
bool IsSafe(const QString& markup);
}  // namespace NotesMarkup
