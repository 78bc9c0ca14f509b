#pragma once
#include <QString>

// Whether the toolkit's rich-text reader may be given a text. Deep nesting
// costs it time that grows with the square of the depth when reading and
// doubles with every table level when laying out, so a note nested deeper
// than these limits is shown as plain text instead.
namespace NotesMarkup {
constexpr int MaxElementDepth = 256;
constexpr int MaxTableDepth = 8;

// The deepest nesting of elements and of tables in a text, read the way the
// toolkit's reader splits it into tags and erring towards deeper: the reader
// never nests deeper than this. Linear in the length of the text.
struct Depth {
    int elements = 0;
    int tables = 0;
};
Depth Measure(const QString& markup);

// True when neither limit can be passed.
bool IsSafe(const QString& markup);

// Breaking a line only between words takes time that grows with the square
// of a word's length: a text holding a word longer than this wraps anywhere.
constexpr int MaxWordLength = 4096;
// Whether the text may hold such a word; in markup, tags are passed over
// and do not end a word.
bool HasLongWord(const QString& text, bool markup);
}  // namespace NotesMarkup
