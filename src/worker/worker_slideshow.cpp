// The slideshow's pictures: each picture the MOT assembler completes is published with its
// bytes and a number of its own, and written whole into the private picture folder of this
// run, under the part of its ContentName after the last '/', for what needs a file (the
// desktop's media controls show it by its path); only the last few files are kept.
#include "common/logging.h"
#include "decoders/ebulatin.h"
#include "decoders/utf8cut.h"
#include "worker/picturefolder.h"
#include "worker/worker.h"

#include <QDebug>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr int PictureNameLimit = 34;  // bytes of a picture's file name
// Finished pictures kept on disk: the one shown and a few before it.
constexpr int KeptPictures = 5;
// Character set of a ContentName (the high nibble of its first byte): 15 is UTF-8.
constexpr quint8 Utf8CharacterSet = 0x0F;

// The name as the broadcast gives it, in Unicode.
QString nameText(const QByteArray& name, quint8 characterSet)
{
    if (characterSet == Utf8CharacterSet)
        return QString::fromUtf8(name);
    return ebuLatinToQString(reinterpret_cast<const unsigned char*>(name.constData()), name.size());
}

// The path of the picture file for a ContentName: only the part after the last '/' is used,
// so that a name from the air never reaches outside the folder. The name is made valid UTF-8
// and cut to the limit on a character boundary, so that the path handed out names the file
// that was written. Empty when no usable file name is left.
QByteArray picturePath(const QByteArray& folder, const QByteArray& contentName)
{
    QByteArray fileName = QString::fromUtf8(contentName.mid(contentName.lastIndexOf('/') + 1)).toUtf8();
    fileName.truncate(utf8CutLength(fileName, PictureNameLimit));
    if (folder.isEmpty() || fileName.isEmpty() || fileName == "." || fileName == "..")
        return QByteArray();
    return folder + '/' + fileName;
}

// Writes the whole file; false when it could not. The file is replaced at once (QSaveFile
// writes a file beside it and renames it over the old one), so whoever reads it, or holds it
// open, sees one whole picture, never half of one. No symbolic link is followed: a link
// planted under a picture's name makes the write fail (QSaveFile would write to its target).
// Only the user may enter the folder, so nobody else can plant one meanwhile.
bool writeWhole(const QByteArray& path, const QByteArray& bytes)
{
    const QString name = QFile::decodeName(path);
    if (QFileInfo(name).isSymLink())
        return false;
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Only the user may read it, whatever the umask.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(bytes) == bytes.size() && file.commit();  // half a picture is none
}

} // namespace

bool Worker::parse_msc(const unsigned char* data, int length)
{
    const mot::MotAssembler::Outcome outcome = slideshow.addDataGroup(data, length);
    if (outcome == mot::MotAssembler::Outcome::HeaderOutOfBounds) {
        std::fputs("out of bounds 1\n", stdout);
        std::fflush(stdout);
        return false;
    }
    if (outcome != mot::MotAssembler::Outcome::Complete)
        return false;

    const mot::MotObject picture = slideshow.takeObject();
    const QByteArray path = picturePath(PictureFolder::ofThisRun().path(), picture.name);
    if (path.isEmpty())
        return false;
    qCDebug(lcWorker) << "opening" << QString::fromUtf8(path);
    keptPictures.removeAll(path);  // written anew: not to be cleaned up meanwhile
    if (!writeWhole(path, picture.body))
        return false;
    keepPicture(path);
    decoded.slide = picture.body;
    ++decoded.slideNumber;
    decoded.slidePath = QString::fromUtf8(path);
    decoded.slideName = nameText(picture.name, picture.characterSet);
    decodedChanged = true;
    return true;
}

// The newest finished pictures stay on disk, the older ones go.
void Worker::keepPicture(const QByteArray& path)
{
    keptPictures.removeAll(path);
    keptPictures.append(path);
    while (keptPictures.size() > KeptPictures)
        ::unlink(keptPictures.takeFirst().constData());
}


// A new service starts with nothing of the old one's slideshow. The picture number goes on
// growing: the next picture is news whatever it is called.
void Worker::reset_msc()
{
    slideshow.reset();
    if (!decoded.slide.isEmpty() || !decoded.slidePath.isEmpty() || !decoded.slideName.isEmpty()) {
        decoded.slide.clear();
        decoded.slidePath.clear();
        decoded.slideName.clear();
        decodedChanged = true;
    }
}
