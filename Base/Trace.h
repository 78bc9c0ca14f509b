#pragma once
#include <QString>
#include <functional>

// Debug trace used everywhere. The level picks a 19-character module prefix:
// 1 logic, 2 GUI, 3 serial port, 5 data store and converter, 21..23 Qordane,
// 40..42 Tallyon, 43 online upload, 44 graph.
void Trace(const char* text, int level);

// The module prefix of a level ("" for an unknown level).
const char* TracePrefix(int level);

// The full line Trace builds: prefix followed by the text (null counts as empty).
QString TraceLine(const char* text, int level);

// Trace writes nowhere unless a sink is installed (a debug console, a log
// file or a test). The sink may be called from any thread.
using TraceSink = std::function<void(const QString& line, const QString& threadId)>;
void SetTraceSink(TraceSink sink);
