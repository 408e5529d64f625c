// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The form's context menu: a right click, a long press or the menu key where
// no field has a menu of its own opens it at the pointer (or the focused
// control); Up and Down move between its entries, Return or a click takes
// one, Escape or a click elsewhere closes it.
(function () {
  'use strict';

  class ContextMenu {
    // entries: [{label, act}]; opens over `area`, except in its text fields.
    constructor(area, entries) {
      const menu = document.createElement('div');
      menu.id = 'menu';
      menu.setAttribute('role', 'menu');
      menu.hidden = true;
      this.items = entries.map(({ label, act }) => {
        const item = document.createElement('button');
        item.type = 'button';
        item.setAttribute('role', 'menuitem');
        item.tabIndex = -1;
        item.textContent = label;
        item.addEventListener('click', () => {
          this.close();
          act();
        });
        menu.append(item);
        return item;
      });
      menu.addEventListener('keydown', (event) => this.key(event));
      menu.addEventListener('focusout', (event) => {
        if (!menu.contains(event.relatedTarget)) this.close();
      });
      document.body.append(menu);
      this.menu = menu;
      area.addEventListener('contextmenu', (event) => {
        if (event.target.closest('input')) return;  // the browser's, as a field's own
        event.preventDefault();
        const from = event.clientX || event.clientY ? event : event.target.getBoundingClientRect();
        this.open(from.clientX ?? from.left, from.clientY ?? from.bottom);
      });
    }

    open(x, y) {
      this.returnTo = document.activeElement;
      this.menu.hidden = false;
      const box = this.menu.getBoundingClientRect();
      this.menu.style.left = Math.max(0, Math.min(x, window.innerWidth - box.width)) + window.scrollX + 'px';
      this.menu.style.top = Math.max(0, Math.min(y, window.innerHeight - box.height)) + window.scrollY + 'px';
      this.items[0].focus({ preventScroll: true });
    }

    close() {
      if (this.menu.hidden) return;
      this.menu.hidden = true;
      if (this.returnTo && document.contains(this.returnTo)) this.returnTo.focus({ preventScroll: true });
    }

    key(event) {
      const at = this.items.indexOf(document.activeElement);
      if (event.key === 'Escape') this.close();
      else if (event.key === 'ArrowDown') this.items[(at + 1) % this.items.length].focus();
      else if (event.key === 'ArrowUp') this.items[(at + this.items.length - 1) % this.items.length].focus();
      else return;
      event.preventDefault();
    }
  }

  window.LampeContextMenu = ContextMenu;
})();
