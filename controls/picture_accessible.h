#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

class PictureControl;

// A picture that tells something (the aims, the history) as a screen reader
// meets it: a picture named by its title, whose words are its text, a line
// a row, so that a reader hears them on reaching it and can read them line
// by line, as from a page.
class PictureAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PictureAccessible(PictureControl *picture);

    void *interface_cast(QAccessible::InterfaceType type) override;

    // The words, read only, with no caret to move and nothing to select.
    QString text(QAccessible::Text type) const override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override;

    // Installs the face for every picture with words; harmless to call again.
    static void install();

private:
    QString words() const;
};
