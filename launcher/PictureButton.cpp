// SPDX-FileCopyrightText: 2026 Tavoro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launcher/PictureButton.h"

#include <QPointer>

namespace launcher {

PictureButton::PictureButton(const QString& caption, const QIcon& picture, QWidget* parent)
    : Button(caption, parent)
{
    setIcon(picture);
    // As large as the button allows; the button scales it down to leave room for the caption.
    setIconSize(QSize(4096, 4096));
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The toolkit repaints a clicked button to its released look before it reports the click, so
    // the exercise would start only after that paint: here the paint follows the start.
    const QPointer<PictureButton> self(this);
    setUpdatesEnabled(false);
    Button::mouseReleaseEvent(event);
    if (self)
        setUpdatesEnabled(true);
}

} // namespace launcher
