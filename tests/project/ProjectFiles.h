#pragma once
// Project files for the reader's tests: bytes spelled out by hand, a small
// project written through the fake workspace, and damaged files with what
// opening each must give.
#include "Core/Data/ProjectLoader.h"
#include "Core/Data/ProjectSaver.h"
#include "tests/project/FakeProjectWorkspace.h"

#include <QBuffer>
#include <QDateTime>
#include <QList>
#include <cstring>

namespace ProjectFiles {

// Expected bytes are spelled out by hand, independent of QDataStream.
struct Bytes {
    QByteArray b;
    Bytes& i16(int v) { b.append(char((v >> 8) & 0xFF)).append(char(v & 0xFF)); return *this; }
    Bytes& i32(qint64 v) { for (int s = 24; s >= 0; s -= 8) b.append(char((v >> s) & 0xFF)); return *this; }
    Bytes& f64(double v)
    {
        quint64 bits;
        memcpy(&bits, &v, 8);
        for (int s = 56; s >= 0; s -= 8) b.append(char((bits >> s) & 0xFF));
        return *this;
    }
    Bytes& text(const QString& t)
    {
        if (t.isNull())
            return i32(0xFFFFFFFFLL);
        i32(t.size() * 2);
        for (QChar c : t) i16(c.unicode());
        return *this;
    }
    Bytes& raw(const QByteArray& r) { b.append(r); return *this; }
};

inline const QDateTime SaveTime(QDate(2014, 3, 7), QTime(9, 41, 5));

inline QByteArray Header()
{
    return Bytes()
        .i16(0).text("sciventa4 project").i16(1).text("SCIVENTA4 FILE")
        .i16(2).i32(0).i32(0).i16(3).i32(0).i32(0)
        .i16(5).i32(7).i32(3).i32(2014).i16(6).i32(9).i32(41).i32(5)
        .i16(7).text("this is a comment").b;
}

// One run with a frame mark, one series with values, a derived key and an
// unset unit, a graph window and the bare full set-up tag.
inline void BuildSmallProject(CFakeProjectWorkspace& ws)
{
    CDataFolder* f = ws.m_Store.CreateFolder();  // id 0, "Run 1"
    const int key = ws.m_Store.CreateBranch(-1, 0.5, -1, -1, f->m_Id);
    f->AddKey(key);
    f->AddFrameMark(3, 7);
    CDataBranch* b = ws.m_Store.GetBranch(key);
    b->m_Name = QStringLiteral("T");
    b->m_Unit = QString();
    b->m_SeriesKind = 5;
    b->m_UnitPrefix = -3;
    b->m_ResultText = QStringLiteral("");
    b->AddSample(0.0, 2.5);
    b->AddSample(1.0, -1.0);
    b->m_DerivedKeys.append(9);
    ws.m_Windows.append({ProjectTag::GraphWindow, QStringLiteral("G"), 1, 2, 300, 200});
    ws.m_Windows.append({ProjectTag::FullSetupWindow, QString(), 0, 0, 0, 0});
}

inline QByteArray Write(CFakeProjectWorkspace& ws)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    CProjectSaver::WriteProject(&ws, &buf, SaveTime);
    return buf.data();
}

// A damaged file, the reader's result for it, whether the workspace must be
// left as it was (a refusal: before the header and data tree were
// accepted), and for a file opened all the same the warning it gets.
struct DamagedFile {
    const char* m_Name;
    QByteArray m_Bytes;
    int m_Result;
    bool m_bUntouched;
    int m_Warning = CProjectLoader::NoWarning;
};

// A bare run record: name, number and end.
inline QByteArray RunOnly() { return Bytes().i16(10).i16(700).text("R").i16(701).i32(0).i16(11).b; }

inline QList<DamagedFile> DamagedProjectFiles()
{
    CFakeProjectWorkspace ws;
    BuildSmallProject(ws);
    const QByteArray good = Write(ws);
    const QByteArray tail = good.mid(Header().size());
    const auto withMagic = [&](const QString& magic) {
        return Bytes().i16(0).text("x").i16(1).text(magic).raw(tail).b;
    };
    const QByteArray head = Bytes().raw(Header()).i16(12).i16(800).text("S").b;
    const int headerAt2 = Bytes().i16(0).text("sciventa4 project").i16(1).text("SCIVENTA4 FILE").b.size();
    const int headerAt5 = headerAt2 + 2 * (2 + 8);
    // A date of two values: the time's tag is read as the year, and the
    // reader lands inside the time.
    const QByteArray shortDate = Bytes().raw(Header().left(headerAt5)).i16(5).i32(7).i32(3)
                                     .raw(Header().mid(headerAt5 + 14)).raw(tail).b;
    const int damagedEnd = CProjectLoader::DamagedEndWarning;
    const int newer = CProjectLoader::NewerPartsWarning;
    return {
        {"magic with blank", withMagic("SCIVENTA4 FILE "), -3, true},
        {"magic lower case", withMagic("sciventa4 file"), -3, true},
        {"text file", QByteArray("Just some notes\nand more\n"), -3, true},
        {"empty file", QByteArray(), -3, true},
        {"random bytes", QByteArray::fromHex("8f3a01c2d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f6a7b8c9"), -3, true},
        {"no magic before data", tail, -3, true},
        // A data tree that cannot be read whole is refused as a whole.
        {"huge array count", Bytes().raw(head).i16(806).i16(1000).i32(0x7FFFFFFF).i16(1001).f64(1).b, -4, true},
        {"huge text length", Bytes().raw(Header()).i16(12).i16(800).i32(0x7FFFFFF0).b, -4, true},
        {"bad array start", Bytes().raw(head).i16(806).i16(999).b, -5, true},
        {"bad array marker", Bytes().raw(head).i16(806).i16(1000).i32(1).i16(7).b, -6, true},
        {"truncated run", Bytes().raw(Header()).i16(10).i16(700).text("R").b, -4, true},
        {"header cut inside the date", Header().left(headerAt5 + 2 + 6), -4, true},
        {"header cut inside tag 2", Header().left(headerAt2 + 5), -4, true},
        {"negative array count", Bytes().raw(head).i16(806).i16(1000).i32(-2).i16(1001).i16(13).b, -8, true},
        {"date with two values", shortDate, -8, true},
        {"negative tag after header", Bytes().raw(Header()).i16(-3).raw(tail).b, -8, true},
        // Past the data tree the project is shown, with a warning.
        {"truncated window block", good.left(good.size() - 8), 0, false, damagedEnd},
        {"cut right after a window tag", Bytes().raw(good).i16(1105).b, 0, false, damagedEnd},
        {"four zero bytes after the windows", Bytes().raw(good).i32(0).b, 0, false, damagedEnd},
        {"header field after the windows", Bytes().raw(good).i16(7).text("late").b, 0, false, damagedEnd},
        {"trailing odd byte", Bytes().raw(good).raw("\x01").b, 0, false, damagedEnd},
        {"odd byte after the data tree", Bytes().raw(Header()).raw(RunOnly()).raw("\x01").b, 0, false, damagedEnd},
        {"cut series after the windows", Bytes().raw(good).i16(12).i16(800).text("late").i16(806).b, 0, false,
         damagedEnd},
        {"unknown series field after the windows", Bytes().raw(good).i16(12).i16(822).i32(1).i16(13).b, 0, false,
         newer},
        // Reading stops at the first tag that has no place where it stands.
        // A tag this version does not know, inside the data: made by a newer
        // version or damaged, refused either way.
        {"unknown tag after header", Bytes().raw(Header()).i16(4242).raw("z").raw(tail).b, -9, true},
        {"unknown tag in a run", Bytes().raw(Header()).i16(10).i16(4243).i16(700).text("R").i16(11).b, -9, true},
        {"unknown tag in frame marks", Bytes().raw(Header()).i16(10).i16(703).i16(12).i16(705).i16(11).b, -8, true},
        {"unknown tag in a series", Bytes().raw(head).i16(1105).i16(13).b, -9, true},
        {"header again after data", Bytes().raw(Header()).raw(tail.left(tail.indexOf(Bytes().i16(12).b)))
                                        .i16(0).text("x").b, -8, true},
        {"zeros after header", Bytes().raw(Header()).raw(QByteArray(4096, 0)).b, -8, true},
        {"text above any sane length", Bytes().raw(head).i16(804).i32(4 << 20).raw(QByteArray(4 << 20, 'a')).b,
         -8, true},
        {"odd text length", Bytes().raw(head).i16(804).i32(3).raw("abc").i16(13).b, -8, true},
        {"header text longer than the file", Bytes().i16(0).i32(0x7FFFFFF0).raw("ab").b, -3, true},
    };
}

}  // namespace ProjectFiles
