#pragma once
#include "App/Window/SciventaWindow.h"

#include <QColor>
#include <QImage>
#include <QRect>

class QPrinter;
class QTextEdit;
class Ui_cnoteswindow;

// Tags of the notes window's block in a project file (after the kind tag
// 1109 and the geometry record), each followed by its value.
struct NotesBlockTag {
    enum : qint16 {
        Html = 1300,          // string: the editor's document as HTML
        FontFamily = 1301,    // string
        FontSize = 1302,      // string, a point size such as "12"
        Bold = 1303,          // bool
        Italic = 1304,        // bool
        Underline = 1305,     // bool
        TextColor = 1306,     // i32 red, green, blue
        BackgroundColor = 1307,
        Alignment = 1308,     // i32 index of the alignment box, -1 for none
        End = 1110,
    };
};

// Free rich-text notes beside the experiment, under a small formatting bar;
// saved with the project as a block of its own.
class cnoteswindow : public CSciventaWindow
{
    Q_OBJECT
public:
    cnoteswindow(CWorkspaceBase* workspace, Qt::WindowFlags flags = Qt::WindowFlags());
    ~cnoteswindow() override;

    void SetupWindow() override;
    int SaveToStream(QDataStream& stream) override;
    int LoadFromStream(QDataStream& stream) override;

    // Shows rich text the caller built; plain text must be converted first.
    void SetText(const QString& richText);
    QString Text() const;
    void Undo();
    void Redo();
    void Cut();
    void Copy();
    void Paste();

    // The image with a swatch of the colour painted under it in `rect`.
    static QImage MakeColorIcon(QImage image, QColor color, QRect rect);

    QColor m_TextColor;
    QColor m_BackgroundColor;
    int m_Alignment = 0;

public Q_SLOTS:
    void on_cb_fontFamilies_activated(const QString& family);
    void on_cb_fontSize_activated(const QString& text);
    void on_btn_bold_toggled(bool on);
    void on_btn_italic_toggled(bool on);
    void on_btn_underlined_toggled(bool on);
    void on_btn_textColor_clicked();
    void on_btn_textBackgroundColor_clicked();
    void on_cb_textAlignment_activated(int index);
    void onNotesPrintPreview();
    void on_print(QPrinter* printer);
    void on_btn_printPreview_clicked();
    void onTextChanged();

private:
    void ApplyCurrentFormat();
    // The bar's family, size, styles, colours and alignment onto the editor.
    void ApplyFormat();
    void SetTextColorIcon(const QImage& image);
    void SetBackgroundColorIcon(const QImage& image);
    void SettleReadColors();
    // The colour dialog from `current`; a chosen colour goes to the editor
    // through `apply`, into `kept` and onto its button's icon.
    void ChooseColor(const QColor& current, void (QTextEdit::*apply)(const QColor&), QColor& kept,
                     void (cnoteswindow::*setIcon)(const QImage&), const char* image);
    QTextEdit* Editor() const;

    Ui_cnoteswindow* m_pUi;
};
