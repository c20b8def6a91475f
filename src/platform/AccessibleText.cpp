// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/AccessibleText.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace {

// Delays a widget's accessible texts until control is back in the event loop. Each widget gets one
// Teller, made on first use, which holds the latest name and description and posts a single queued
// call to write them.
const QString kTellerName = QStringLiteral("enshukakuTeller");

// The texts a handler gave its widget, held until it has returned.
class Teller : public QObject {
public:
    // The widget owns it as its parent and deletes it, which also drops a call still queued.
    explicit Teller(QWidget& widget) : QObject(&widget), widget_(widget)
    {
        setObjectName(kTellerName);
    }

    static Teller& of(QWidget& widget)
    {
        // Found by its name: without the meta-object compiler no cast can tell a Teller.
        auto* found = widget.findChild<QObject*>(kTellerName, Qt::FindDirectChildrenOnly);
        return found ? *static_cast<Teller*>(found) : *new Teller(widget);
    }

    void nameSoon(const QString& name)
    {
        name_ = name;
        tellSoon();
    }

    void descriptionSoon(std::function<QString()> describe)
    {
        describe_ = std::move(describe);
        tellSoon();
    }

private:
    // The tellers with something to tell: one posted call tells them all, in the order they
    // were given their texts, however many widgets a handler gave texts.
    static std::vector<QPointer<Teller>>& waiting()
    {
        static std::vector<QPointer<Teller>> tellers;
        return tellers;
    }

    static void tellAll()
    {
        std::vector<QPointer<Teller>> tellers;
        tellers.swap(waiting());
        for (const QPointer<Teller>& teller : tellers) {
            if (teller)
                teller->tell();
        }
    }

    void tellSoon()
    {
        if (posted_)
            return;
        posted_ = true;
        waiting().emplace_back(this);
        if (waiting().size() == 1)
            QMetaObject::invokeMethod(QCoreApplication::instance(), &Teller::tellAll,
                                      Qt::QueuedConnection);
    }

    void tell()
    {
        posted_ = false;
        if (name_ && *name_ != widget_.accessibleName())
            widget_.setAccessibleName(*name_);
        if (describe_) {
            const QString description = describe_();
            if (description != widget_.accessibleDescription())
                widget_.setAccessibleDescription(description);
        }
        name_.reset();
        describe_ = nullptr;
    }

    QWidget& widget_;
    std::optional<QString> name_;
    std::function<QString()> describe_;
    bool posted_ = false;
};

}  // namespace

void setAccessibleName(QWidget& widget, const QString& name) { Teller::of(widget).nameSoon(name); }

void setAccessibleDescription(QWidget& widget, const QString& description)
{
    Teller::of(widget).descriptionSoon([description] { return description; });
}

void setAccessibleDescription(QWidget& widget, std::function<QString()> describe)
{
    Teller::of(widget).descriptionSoon(std::move(describe));
}
