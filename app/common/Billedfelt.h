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
    QImage& billede() { return billede_; }
    const QImage& billede() const { return billede_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QImage billede_;
};

} // namespace vexa::app
