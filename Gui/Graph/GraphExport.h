#pragma once
#include <QString>

class CGraphWindow;
class QIODevice;

// The graph's plots as comma-separated text for a spreadsheet: UTF-8, CR LF
// line ends, one row per sample number, one column per plot.
namespace GraphCsv {
// A text cell as a spreadsheet reads it back unchanged and never as a
// formula: quoted (quotes doubled) when it holds ",", a quote or a line end;
// a leading "'" when it starts with = + - @, tab or CR.
QString TextCell(const QString& text);
// Writes every plot of `graph` to `out`; false when a write fails. Nothing is
// written for a graph without plots.
bool Write(const CGraphWindow* graph, QIODevice* out);
}  // namespace GraphCsv
