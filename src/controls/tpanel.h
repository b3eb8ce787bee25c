#pragma once

#include <QFrame>

// A raised panel that reports clicks and carries a colour as a Windows colour number
// (0x00BBGGRR) in its "Color" property, painted as its background.
class TPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)

public:
    explicit TPanel(QWidget* parent = nullptr);

    int Color() const { return color_; }
    void SetColor(int windowsColor);

signals:
    void clicked(QObject* sender);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int color_ = 0;
};
