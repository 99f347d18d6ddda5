#pragma once

/// What every Singleton shares: a place in the list that `destroySingletons` works through.
class SingletonBase {
public:
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;
    virtual ~SingletonBase();

protected:
    SingletonBase() = default;

    /// Hands a fully constructed instance over to `destroySingletons`.
    static void adopt(SingletonBase* instance);
};

/// Gives a manager its one instance, created on first use. Main thread only.
template <class T>
class Singleton : public SingletonBase {
public:
    /// Called from inside T's own construction, this answers the object under construction.
    static T* getInstance() {
        if (!m_pInstance) adopt(static_cast<Singleton*>(new T));
        return peekInstance();
    }

    /// The instance, or null when there is none. For destructors, which must not create one.
    // Unchecked, because the object may still be under construction.
    __attribute__((no_sanitize("vptr"))) static T* peekInstance() { return static_cast<T*>(m_pInstance); }

protected:
    Singleton() { m_pInstance = this; }
    ~Singleton() override { m_pInstance = nullptr; }

private:
    static inline Singleton* m_pInstance = nullptr;
};

/// Destroys every instance, each before those that its constructor used. The host calls it when the game
/// ends, so that threads are joined and files closed.
void destroySingletons();
