#include "common/UdsatIkon.h"

#include <QApplication>
#include <QIconEngine>

#include <memory>

namespace vexa::app {

namespace {

/// Hands every request on to the style's icon, which it looks up at the first.
class UdsatIkonMotor : public QIconEngine {
  public:
    explicit UdsatIkonMotor(QStyle::StandardPixmap hvilket) : hvilket_(hvilket) {}

    void paint(QPainter* p, const QRect& r, QIcon::Mode mode, QIcon::State tilstand) override {
        ikon().paint(p, r, Qt::AlignCenter, mode, tilstand);
    }
    QSize actualSize(const QSize& s, QIcon::Mode mode, QIcon::State tilstand) override {
        return ikon().actualSize(s, mode, tilstand);
    }
    QPixmap pixmap(const QSize& s, QIcon::Mode mode, QIcon::State tilstand) override {
        return ikon().pixmap(s, mode, tilstand);
    }
    QPixmap scaledPixmap(const QSize& s, QIcon::Mode mode, QIcon::State tilstand,
                         qreal skala) override {
        return ikon().pixmap(s, skala, mode, tilstand);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State tilstand) override {
        return ikon().availableSizes(mode, tilstand);
    }
    QString iconName() override { return ikon().name(); }
    // Every standard icon the program asks for exists (the toolkit has its
    // own when the theme has none), so this needs no look-up.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("vexa-udsat"); }
    QIconEngine* clone() const override { return new UdsatIkonMotor(*this); }

  private:
    QIcon& ikon() {
        if (!slaaetOp_) {
            ikon_ = QApplication::style()->standardIcon(hvilket_);
            slaaetOp_ = true;
        }
        return ikon_;
    }

    QStyle::StandardPixmap hvilket_;
    QIcon ikon_;
    bool slaaetOp_ = false;
};

} // namespace

QIcon udsatStandardIkon(QStyle::StandardPixmap hvilket) {
    return QIcon(new UdsatIkonMotor(hvilket));
}

} // namespace vexa::app
