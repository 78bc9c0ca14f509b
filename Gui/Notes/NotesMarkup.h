#pragma once
#include <QString>

// What keeps the toolkit's rich-text reader quick. Nested elements cost it
// time that grows with the square of the depth when reading, nested tables
// double the layout time with every level, and breaking a line only between
// words takes time that grows with the square of a word's length.
namespace NotesMarkup {
constexpr int MaxElementDepth = 256;
constexpr int MaxTableDepth = 8;
constexpr int MaxWordLength = 4096;

// The deepest nesting of elements in a text, read the way the toolkit's
// reader splits it into tags and erring towards deeper: the reader never
// nests deeper than this. Linear in the length of the text.
int ElementDepth(const QString& markup);

// Whether the text may hold a word longer than MaxWordLength; in markup,
// tags are passed over and do not end a word.
bool HasLongWord(const QString& text, bool markup);
}  // namespace NotesMarkup
