/*
 * Runs the project reader and then the mobile importer over one copy of the input. Neither result
 * is checked, so a run fails only by crashing or by a sanitizer's report.
 */
#include "fuzz/project_fuzz.h"

#include "Core/Data/MobileImport.h"
#include "Core/Data/ProjectLoader.h"
#include "tests/project/FakeProjectWorkspace.h"

#include <QBuffer>

int ProjectFuzzOne(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    {
        CFakeProjectWorkspace ws;
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        CProjectLoader& loader = CProjectLoader::Instance();
        loader.m_pWorkspace = &ws;
        loader.m_FileName = QStringLiteral("/fuzz/p.svb");
        loader.ReadProjectStream(buffer);
        // The loader is a singleton and outlives ws, so its pointer is cleared before ws is
        // destroyed.
        loader.m_pWorkspace = nullptr;
    }
    {
        CDataManager store;
        CMobileImporter importer(&store);
        importer.Import(bytes);
    }
    return 0;
}
