// SPDX-FileCopyrightText: 2026 Tavoro developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/common/InitialSoundKeys.h"

#include "framework/TRAVEK.h"

#include "platform/files.h"
#include "platform/forms/events.h"
#include "platform/forms/form.h"
#include "platform/forms/twips.h"
#include "platform/services.h"

#include <QDir>
#include <QHash>
#include <QToolButton>

#include <mutex>

namespace initial_sound_keys {

namespace {

QSize keyPictureSize()
{
    return {platform::twipsToPixels(600), platform::twipsToPixels(600)};
}

// Kept at the size the key shows it (`shown`): a keyboard of full-size pictures costs a start memory
// and every paint a scaling.
QImage readKeyPicture(const QString& path, QSize shown)
{
    const QImage picture = platform::readPicture(path);
    return picture.isNull() || picture.size() == shown
               ? picture
               : picture.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// The key pictures of the window's design, from the copies that the build rendered at the size the
// keys show them ("keys/40x40") when there are, else from the full-size pictures. The keys name
// their pictures by sound in any letter case: the rendered folder is listed once for the whole
// keyboard, on the first picture read, instead of once per key. Pictures are read on any thread,
// with the folder and the size as they were when the keyboard was made.
class DesignKeyPictures {
public:
    QImage of(const QString& sound)
    {
        std::call_once(listed_, [this] { rendered_ = listRendered(); });
        if (const auto found = rendered_.constFind(fileName(sound).toLower()); found != rendered_.cend())
            if (QImage picture = readKeyPicture(*found, shown_); !picture.isNull())
                return picture;
        return readKeyPicture(folder_ + fileName(sound), shown_);
    }

private:
    static QString fileName(const QString& sound) { return sound + QStringLiteral(".bmp"); }

    // The rendered pictures' paths by their names in lower case; of names alike but for case, the
    // first in order, as a lookup in any case takes it.
    QHash<QString, QString> listRendered() const
    {
        const QDir folder(folder_ + QStringLiteral("%1x%2").arg(shown_.width()).arg(shown_.height()));
        QHash<QString, QString> paths;
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
            if (const QString key = name.toLower(); !paths.contains(key))
                paths.insert(key, folder.filePath(name));
        return paths;
    }

    const QString folder_ = TRAVEK::AppPath() + QStringLiteral("/keys/");
    const QSize shown_ = keyPictureSize();
    std::once_flag listed_;
    QHash<QString, QString> rendered_;
};

std::shared_ptr<DesignKeyPictures> designKeyPictures()
{
    return std::make_shared<DesignKeyPictures>();
}

QToolButton* addKey(platform::Form& form, int index, const QRect& twips, const QString& caption,
                    const QString& sound, const std::shared_ptr<DesignKeyPictures>& pictures,
                    std::function<void()> onClick)
{
    auto* key = new QToolButton(form.client());
    key->setObjectName(QStringLiteral("Worttaste(%1)").arg(index));
    key->setGeometry(platform::twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    key->setText(caption);
    key->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    platform::setTag(key, sound);
    platform::setControlFont(key, QStringLiteral("Arial"), 9.75, true);
    if (!sound.isEmpty()) {
        key->setIcon(platform::iconReadAhead([pictures, sound] { return pictures->of(sound); }));
        key->setIconSize(keyPictureSize());
    }
    platform::onEvent(key, &QToolButton::clicked, &form, std::move(onClick));
    return key;
}

std::vector<bool> loadOwnPictures(const std::vector<QToolButton*>& keys, const QString& program,
                                  const QString& loadError)
{
    std::vector<bool> own;
    for (QToolButton* key : keys) {
        const QString path = TRAVEK::AppPath() + QStringLiteral("/Anlaut/") + program + QLatin1Char('/')
                             + platform::tag(key).trimmed() + QStringLiteral(".bmp");
        own.push_back(platform::fileExists(path));
        if (!own.back()) {
            key->hide();
            continue;
        }
        const QImage picture = readKeyPicture(path, keyPictureSize());
        if (picture.isNull())
            platform::msgBox(loadError);
        else
            key->setIcon(QIcon(QPixmap::fromImage(picture)));
    }
    return own;
}

} // namespace initial_sound_keys
