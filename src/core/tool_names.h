#pragma once

#include <QString>

// The names drawTool takes; tools are told apart by exact, case-sensitive
// comparison with these.
namespace toolName {
inline const QString draw = QStringLiteral("Draw");
inline const QString line = QStringLiteral("Line");
inline const QString circle = QStringLiteral("Circle");
inline const QString fillCircle = QStringLiteral("Fill Circle");
inline const QString box = QStringLiteral("Box");
inline const QString boxFill = QStringLiteral("Box Fill");
inline const QString text = QStringLiteral("Text");
inline const QString gradient = QStringLiteral("Gradient");
inline const QString change = QStringLiteral("Change");
inline const QString zoom = QStringLiteral("Zoom");
} // namespace toolName
