#pragma once

#include <cstdint>
#include <utility>

// Name table: entries stay in insertion order, keys may repeat, and lookups
// are linear and answer the earliest matching entry. Pointer values are not
// owned: clearing the map leaves the objects they point to alone.
template <typename K, typename V> class ZoMap {
    struct Link {
        Link* next = nullptr;
        Link* prev = nullptr;
    };

public:
    struct Entry : Link {
        Entry(const K& k, const V& v) : key(k), value(v) {}
        K key;
        V value;
    };

    class Iterator {
    public:
        Iterator() = default;
        Entry& operator*() const { return *static_cast<Entry*>(link); }
        Entry* operator->() const { return static_cast<Entry*>(link); }
        const K& Key() const { return operator*().key; }
        V& Value() const { return operator*().value; }
        Iterator& operator++() {
            link = link->next;
            return *this;
        }
        Iterator& operator--() {
            link = link->prev;
            return *this;
        }
        bool operator==(const Iterator& other) const { return link == other.link; }
        bool operator!=(const Iterator& other) const { return link != other.link; }

    private:
        friend class ZoMap;
        explicit Iterator(Link* at) : link(at) {}
        Link* link = nullptr;
    };

    ZoMap() { LinkSentinels(); }
    ZoMap(const ZoMap& other) : ZoMap() { InsertAll(other); }
    ZoMap& operator=(const ZoMap& other) {
        if (this != &other) {
            Clear();
            InsertAll(other);
        }
        return *this;
    }
    virtual ~ZoMap() { Clear(); }

    // Appends an entry; an existing entry with the same key stays.
    Iterator Insert(const K& key, const V& value) {
        Entry* entry = new Entry(key, value);
        entry->prev = tail.prev;
        entry->next = &tail;
        tail.prev->next = entry;
        tail.prev = entry;
        ++count;
        return Iterator(entry);
    }

    Iterator Find(const K& key) {
        for (Iterator it = Begin(); it != End(); ++it)
            if (it->key == key)
                return it;
        return End();
    }

    bool Contains(const K& key) { return Find(key) != End(); }

    // The value of the earliest entry with `key`, or `fallback`.
    V Get(const K& key, const V& fallback = V()) {
        Iterator it = Find(key);
        return it != End() ? it->value : fallback;
    }

    Iterator Begin() { return Iterator(head.next); }
    Iterator End() { return Iterator(&tail); }
    // The most recently inserted entry (End() when the map is empty).
    Iterator Last() { return count ? Iterator(tail.prev) : End(); }
    Iterator begin() { return Begin(); }
    Iterator end() { return End(); }

    // Removes one entry; answers the entry that followed it.
    Iterator Remove(Iterator at) {
        Link* link = at.link;
        if (link == &tail || link == &head)
            return End();
        Link* next = link->next;
        link->prev->next = next;
        next->prev = link->prev;
        delete static_cast<Entry*>(link);
        --count;
        return Iterator(next);
    }

    uint32_t Count() const { return count; }
    bool IsEmpty() const { return count == 0; }

    void Clear() {
        Link* link = head.next;
        while (link != &tail) {
            Link* next = link->next;
            delete static_cast<Entry*>(link);
            link = next;
        }
        count = 0;
        LinkSentinels();
    }

private:
    void LinkSentinels() {
        head.next = &tail;
        head.prev = nullptr;
        tail.prev = &head;
        tail.next = nullptr;
    }

    void InsertAll(const ZoMap& other) {
        for (const Link* link = other.head.next; link != &other.tail; link = link->next) {
            const Entry* entry = static_cast<const Entry*>(link);
            Insert(entry->key, entry->value);
        }
    }

    Link head;
    Link tail;
    uint32_t count = 0;
};
