#pragma once
#include <QtGlobal>

// The program's libraries are one shared library, libsciventa4.so, compiled
// with hidden visibility: it exports only what is marked with this, the
// program's entry (main.cpp) and the video plug-in's use of the shell (the
// README's "Video plug-in" says what that is). A plug-in that needs more of
// the shell fails to link (-z defs) until the declaration it uses is marked.
// In the static libraries the tests link, the mark changes nothing.
#define SV_SHELL_EXPORT Q_DECL_EXPORT
