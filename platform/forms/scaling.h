// SPDX-FileCopyrightText: 2026 Tavoro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace platform {

// The application's style with its measures scaled with the layout: check box and option button
// indicators, menu bar and button margins, frame widths, message box icons, scroll bars.
class ScaledStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Wraps the application's present style in a ScaledStyle.
void installScaledStyle();
// A new instance of the application's style, scaled the same way: the base for a proxy style of a
// control's own (QProxyStyle takes its base; without one it would draw unscaled).
QStyle* newScaledStyle();

// The layout scale changed by `factor`: the default font follows, and so do the windows already
// made (see Form::followLayoutScale).
void followLayoutScale(double factor);

} // namespace platform
