// The toolkit's standard button texts that the program's boxes show. The
// Debian toolkit translations leave them in English for Lithuanian and
// Slovak, so they are carried in the program's own files too; the program's
// translator is installed last and is asked first.
#include <QtGlobal>

namespace {
[[maybe_unused]] const char* const ToolkitButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
};
}  // namespace
