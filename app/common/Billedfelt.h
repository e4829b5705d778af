// A picture control with its own drawing surface: an image of fixed size that
// the program draws on through the canvas and the widget shows as it is.
#pragma once

#include <QImage>
#include <QWidget>

namespace vexa::app {

class Billedfelt : public QWidget {
    Q_OBJECT
  public:
    explicit Billedfelt(QWidget* parent = nullptr);

    /// Gives the picture a new size; the surface starts out white.
    void saetStoerrelse(int bredde, int hoejde);
    QImage& billede();
    const QImage& billede() const;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    /// The surface is made when it is first drawn on or read: a window that
    /// is built but not yet shown (the main window behind the About box at
    /// start) holds no screen-sized image.
    void lavBillede() const;

    QSize stoerrelse_;
    qreal taethed_ = 1.0;
    mutable QImage billede_;
};

} // namespace vexa::app
