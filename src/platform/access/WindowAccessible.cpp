// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/access/WindowAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Presents a top-level widget to assistive technology as a window whose children are its direct
// child widgets, without nested windows and controls marked kEyeOnly. Counting, fetching and
// finding a child each build that list afresh, so their indexes agree only while the widget's
// children stay unchanged between calls.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(listed().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = listed();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        // An object that is no widget casts to null, which the list never holds, so the answer is
        // -1.
        return static_cast<int>(listed().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> listed() const
    {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !child->property(kEyeOnly).toBool())
                children.append(child);
        }
        return children;
    }
};

}  // namespace

QAccessibleInterface* windowAccessible(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Qt asks again with each base class name, so the widget may be of a derived class; null
    // leaves it to other factories.
    if (className != QLatin1String("QWidget") || !widget || !widget->isWindow())
        return nullptr;
    return new WindowAccessible(widget);
}
