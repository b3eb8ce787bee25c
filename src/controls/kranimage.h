#pragma once

#include <QWidget>

class TBitmap;

// The view on which a crane drawing is shown. Owners draw a whole picture into Bitmap's canvas and
// call Refresh. A focused view (by Tab, or by click when CanMouseFocus is set) keeps every key but
// Tab and Shift+Tab, Esc and the arrows included, and shows a black frame along its edge. Tab
// moves on, so that a keyboard user is never caught in a view.
class TKranView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool CanMouseFocus MEMBER CanMouseFocus)

public:
    explicit TKranView(QWidget* parent = nullptr);
    ~TKranView() override;

    // Draws the focus frame into the bitmap when due and shows the bitmap.
    virtual void Refresh();
    virtual void Paint();
    void Repaint() { Paint(); }
    bool IsFocused() const { return hasFocus(); }

    bool CanMouseFocus = true;
    TBitmap* Bitmap;

signals:
    void mouseDown(TKranView* sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseMove(TKranView* sender, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseUp(TKranView* sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseWheel(TKranView* sender, Qt::KeyboardModifiers modifiers, int delta, QPoint pos);
    void keyDown(TKranView* sender, int key, Qt::KeyboardModifiers modifiers);
    void exited(TKranView* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DrawFocusFrame();
};
