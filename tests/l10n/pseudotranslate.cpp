// SPDX-FileCopyrightText: 2026 The Cyclomat authors
// SPDX-License-Identifier: MIT

// Writes a pseudo translation of a catalog: every text as its source, its words made longer by
// about two fifths and wrapped in ⟦ ⟧, so that a program shown in it tells at a glance the texts
// that go through no catalog (they lack the brackets) and the captions that have no room to grow.
// Place markers (%1, %n), accelerators (&) and HTML tags stay as they are.
//
// Usage: pseudotranslate <catalog.ts> <pseudo.ts>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cstdio>

namespace {

QString Pseudo(const QString& source)
{
    // Rich text keeps its leading and trailing tags outside the brackets, so that it still reads
    // as rich text.
    static const QRegularExpression edges(
        QStringLiteral("^((?:\\s*<[^>]*>)*)(.*?)((?:<[^>]*>\\s*)*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch parts = edges.match(source);
    const QString text = parts.captured(2);
    // The words grow by two fifths, as a translation's do, the brackets counted in; signs,
    // numbers and place markers stay as they are.
    const auto letters =
        std::count_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    const QString padding(qMax(0, int(letters * 2 / 5) - 2), QChar(u'·'));
    return parts.captured(1) + QStringLiteral("⟦") + text + padding + QStringLiteral("⟧") +
           parts.captured(3);
}

struct Message {
    QString source;
    QString comment;
    bool numerus = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: pseudotranslate <catalog.ts> <pseudo.ts>\n", stderr);
        return 2;
    }
    QFile in(arguments.at(1));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "pseudotranslate: %s: %s\n", qPrintable(in.fileName()),
                     qPrintable(in.errorString()));
        return 1;
    }
    QFile out(arguments.at(2));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pseudotranslate: %s: %s\n", qPrintable(out.fileName()),
                     qPrintable(out.errorString()));
        return 1;
    }

    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    // English rules for the plural forms: the pseudo texts are English.
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    Message message;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            if (reader.name() == QLatin1String("context"))
                writer.writeEndElement();
            if (reader.name() == QLatin1String("message")) {
                writer.writeStartElement(QStringLiteral("message"));
                if (message.numerus)
                    writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
                writer.writeTextElement(QStringLiteral("source"), message.source);
                if (!message.comment.isEmpty())
                    writer.writeTextElement(QStringLiteral("comment"), message.comment);
                writer.writeStartElement(QStringLiteral("translation"));
                if (message.numerus) {
                    for (int form = 0; form < 2; ++form)
                        writer.writeTextElement(QStringLiteral("numerusform"),
                                                Pseudo(message.source));
                } else {
                    writer.writeCharacters(Pseudo(message.source));
                }
                writer.writeEndElement();
                writer.writeEndElement();
            }
            continue;
        }
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        if (name == QLatin1String("TS")) {
            continue;
        }
        if (name == QLatin1String("context")) {
            writer.writeStartElement(QStringLiteral("context"));
        } else if (name == QLatin1String("name")) {
            writer.writeTextElement(QStringLiteral("name"), reader.readElementText());
        } else if (name == QLatin1String("message")) {
            message = {};
            message.numerus =
                reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = reader.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = reader.readElementText();
        } else {
            reader.skipCurrentElement();
        }
    }
    writer.writeEndDocument();
    if (reader.hasError()) {
        std::fprintf(stderr, "pseudotranslate: %s:%lld: %s\n", qPrintable(in.fileName()),
                     reader.lineNumber(), qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
