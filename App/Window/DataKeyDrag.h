#pragma once
#include "Base/ShellExport.h"
#include <QByteArray>
#include <QList>
#include <QString>

class QMimeData;
class QObject;

// The data-key drag that carries series from the history rows to the graph
// and table windows: a run name (the label of what was dragged), then the
// keys in decimal, all joined by ",". It travels under a MIME type of our own
// together with a token drawn at start-up, so only drags made by this process
// are read; the same text also goes out as plain text for other programs.
namespace DataKeyDrag {
// What a receiver gets: the run name and the keys that read as keys.
struct Payload {
    QString m_RunName;
    QList<int> m_Keys;
};

QString MimeType();
// Random per process; a test that builds drop events by hand carries it.
QByteArray ProcessToken();

// The text of a drag. A "," or "\" inside the run name is escaped with "\",
// so the name never turns into keys; names without them read as before.
QString BuildText(const QString& runName, const QList<int>& keys);
// Splits a text as BuildText writes it: fields that are not decimal numbers,
// and negative keys (-1 is "none"), are passed over.
Payload ParseText(const QString& text);

// Mime data for a QDrag: our own type with the token, and the plain text.
QMimeData* MakeMimeData(const QString& runName, const QList<int>& keys);
// True when `mime` holds our type and comes from this process: `source` is
// the drag's source widget (only set for drags started here), else the
// token must match.
bool IsOurs(const QMimeData* mime, const QObject* source);
// IsOurs, then the payload; false (and `out` untouched) for a foreign drag.
SV_SHELL_EXPORT bool Read(const QMimeData* mime, const QObject* source, Payload* out);
}  // namespace DataKeyDrag
