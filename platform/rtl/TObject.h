#pragma once
// The root of the framework's object classes: a polymorphic base that TagObject and
// owners can hold and delete.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};
