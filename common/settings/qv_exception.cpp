/*
 * toStdString encodes UTF-8, which text() decodes back.
 */
#include "common/settings/qv_exception.h"

QvException::QvException(const QString& text) : std::runtime_error(text.toStdString()) {}
