-- Two small lists of raw materials and products: feed types (a fixed
-- classification of raw materials, type 1 is concentrate feed) and product
-- kinds (kind 5 premix, 6 ration). Names are kept per language.

create table FEED_TYPES (
  FEED_TYPE_ID ID primary key,
  GUID char(36)
);
create table FEED_TYPES_LNG (
  FEED_TYPE_ID ID references FEED_TYPES (FEED_TYPE_ID) on delete cascade,
  LANG_ID ID,
  FEED_TYPE_NAME varchar(64),
  constraint PK_FEED_TYPES_LNG primary key (FEED_TYPE_ID, LANG_ID)
);
create view V_FEED_TYPES (FEED_TYPE_ID, FEED_TYPE_NAME) as
  select t.FEED_TYPE_ID, coalesce(l.FEED_TYPE_NAME, d.FEED_TYPE_NAME, b.FEED_TYPE_NAME)
  from FEED_TYPES t
  left join FEED_TYPES_LNG l on l.FEED_TYPE_ID = t.FEED_TYPE_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join FEED_TYPES_LNG d on d.FEED_TYPE_ID = t.FEED_TYPE_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join FEED_TYPES_LNG b on b.FEED_TYPE_ID = t.FEED_TYPE_ID and b.LANG_ID = 1;

create generator PROD_KINDS_GEN;
create table PROD_KINDS (
  PROD_KIND_ID ID primary key,
  GUID char(36)
);
create table PROD_KINDS_LNG (
  PROD_KIND_ID ID references PROD_KINDS (PROD_KIND_ID) on delete cascade,
  LANG_ID ID,
  PROD_KIND_NAME varchar(100),
  ALT_PROD_KIND_NAME varchar(100),
  constraint PK_PROD_KINDS_LNG primary key (PROD_KIND_ID, LANG_ID)
);
create view V_PROD_KINDS (PROD_KIND_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME) as
  select k.PROD_KIND_ID, coalesce(l.PROD_KIND_NAME, d.PROD_KIND_NAME, b.PROD_KIND_NAME),
    coalesce(l.ALT_PROD_KIND_NAME, d.ALT_PROD_KIND_NAME, b.ALT_PROD_KIND_NAME)
  from PROD_KINDS k
  left join PROD_KINDS_LNG l on l.PROD_KIND_ID = k.PROD_KIND_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join PROD_KINDS_LNG d on d.PROD_KIND_ID = k.PROD_KIND_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join PROD_KINDS_LNG b on b.PROD_KIND_ID = k.PROD_KIND_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_PROD_KINDS_BI for V_PROD_KINDS before insert as
begin
  insert into PROD_KINDS (PROD_KIND_ID, GUID) values (new.PROD_KIND_ID, lower(uuid_to_char(gen_uuid())));
  insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME)
    values (new.PROD_KIND_ID, F_DATA_LANG_ID(), new.PROD_KIND_NAME, new.ALT_PROD_KIND_NAME);
end^
create trigger V_PROD_KINDS_BU for V_PROD_KINDS before update as
begin
  if (new.PROD_KIND_NAME is distinct from old.PROD_KIND_NAME or
      new.ALT_PROD_KIND_NAME is distinct from old.ALT_PROD_KIND_NAME) then
    update or insert into PROD_KINDS_LNG (PROD_KIND_ID, LANG_ID, PROD_KIND_NAME, ALT_PROD_KIND_NAME)
      values (old.PROD_KIND_ID, F_DATA_LANG_ID(), new.PROD_KIND_NAME, new.ALT_PROD_KIND_NAME)
      matching (PROD_KIND_ID, LANG_ID);
end^
create trigger V_PROD_KINDS_BD for V_PROD_KINDS before delete as
begin
  delete from PROD_KINDS where PROD_KIND_ID = old.PROD_KIND_ID;
end^
set term ; ^
