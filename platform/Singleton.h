#pragma once

namespace cadence {

// A plain object created on first use and kept for the whole process. Main thread only.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T* ms_instance = new T();  // never destroyed: others may use it at exit
        return *ms_instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};

}  // namespace cadence
