/*
 * Defines a base exception that carries its message both as wide text and as UTF-8, a family of
 * kinds that differ only in type, and the routine that fills message patterns.
 */
#pragma once
// The run-time library's exception kinds. Message() is the text the exception display shows.
#include <exception>
#include <initializer_list>
#include <string>
#include <vector>

#include "String.h"

class Exception : public std::exception {
public:
    // FUtf8 is built from FMessage, not from the parameter, which has already been moved from;
    // this needs FMessage to stay declared before FUtf8.
    explicit Exception(String message) : FMessage(std::move(message)), FUtf8(FMessage.ToUtf8()) {}
    const String& Message() const { return FMessage; }
    const char* what() const noexcept override { return FUtf8.c_str(); }

private:
    String FMessage;
    // Kept as a member so that the pointer what() returns stays valid as long as the exception
    // object.
    std::string FUtf8;
};

// The inherited constructor makes each kind from a message alone. The base decides which handlers
// catch it: EFOpenError also lands in a handler for EStreamError.
#define CORVANTA_EXCEPTION_KIND(Name, Base) \
    class Name : public Base {              \
    public:                                 \
        using Base::Base;                   \
    };

CORVANTA_EXCEPTION_KIND(EListError, Exception)
CORVANTA_EXCEPTION_KIND(EStringListError, Exception)
CORVANTA_EXCEPTION_KIND(ERegistryException, Exception)
CORVANTA_EXCEPTION_KIND(EIniFileException, Exception)
CORVANTA_EXCEPTION_KIND(EInOutError, Exception)
CORVANTA_EXCEPTION_KIND(EStreamError, Exception)
CORVANTA_EXCEPTION_KIND(EFCreateError, EStreamError)
CORVANTA_EXCEPTION_KIND(EFOpenError, EStreamError)
CORVANTA_EXCEPTION_KIND(EReadError, EStreamError)
CORVANTA_EXCEPTION_KIND(EWriteError, EStreamError)
CORVANTA_EXCEPTION_KIND(EConvertError, Exception)
CORVANTA_EXCEPTION_KIND(EArgumentException, Exception)
CORVANTA_EXCEPTION_KIND(EPathTooLongException, Exception)
CORVANTA_EXCEPTION_KIND(EMaskException, Exception)
CORVANTA_EXCEPTION_KIND(EOSError, Exception)

#undef CORVANTA_EXCEPTION_KIND

// Replaces each "%s" and "%d" in a message pattern, in order, by the given texts.
String FormatText(const String& pattern, std::initializer_list<String> arguments);
String FormatText(const String& pattern, const std::vector<String>& arguments);
