/*
 * Wraps an ordinary file icon in an icon engine that puts off building it. Drawing, size and null
 * questions go through one private accessor, which builds the inner icon on the first call and
 * keeps it. The icon handed to the caller owns its engine.
 */
#include "App/Window/LazyIcon.h"

#include <QIconEngine>
#include <QPainter>

namespace {
class CLazyFileIconEngine : public QIconEngine
{
public:
    explicit CLazyFileIconEngine(const QString& fileName) : m_FileName(fileName) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        return Icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override
    {
        // QIcon clones its engine when a shared icon is changed; the copy takes over an icon
        // already loaded, so the file is not read again.
        auto* copy = new CLazyFileIconEngine(m_FileName);
        copy->m_Icon = m_Icon;
        copy->m_bLoaded = m_bLoaded;
        return copy;
    }
    QString key() const override { return QStringLiteral("CLazyFileIconEngine"); }
    void virtual_hook(int id, void* data) override
    {
        switch (id) {
        case QIconEngine::AvailableSizesHook: {
            auto& arg = *reinterpret_cast<QIconEngine::AvailableSizesArgument*>(data);
            arg.sizes = Icon().availableSizes(arg.mode, arg.state);
            break;
        }
        // Asking whether the icon is null also loads it, so such a test gives up the delay.
        case QIconEngine::IsNullHook:
            *reinterpret_cast<bool*>(data) = Icon().isNull();
            break;
        default:
            QIconEngine::virtual_hook(id, data);
        }
    }

private:
    const QIcon& Icon() const
    {
        if (!m_bLoaded) {
            m_Icon = QIcon(m_FileName);
            m_bLoaded = true;
        }
        return m_Icon;
    }

    QString m_FileName;
    mutable QIcon m_Icon;
    // Kept apart from the icon's null state, so a file that gives no picture is tried once and not
    // at each paint.
    mutable bool m_bLoaded = false;
};
}  // namespace

QIcon LazyIcon(const QString& fileName)
{
    return QIcon(new CLazyFileIconEngine(fileName));
}
