-- The names of the cost items of the selling-price sheets: a sheet row
-- keeps the key of its name (OAVN_ID) and shows the name of the language
-- in use. Names shipped with the database have positive keys, names users
-- make negative ones (OVP_ALG_VAL_NAMING_GEN). The view is writable: a name
-- written through it is stored for the data language.
create generator OVP_ALG_VAL_NAMING_GEN;
create table OVP_ALG_VAL_NAMING (
  OAVN_ID ID primary key,
  GUID char(36)
);
create table OVP_ALG_VAL_NAMING_LNG (
  OAVN_ID ID references OVP_ALG_VAL_NAMING (OAVN_ID) on delete cascade,
  LANG_ID ID,
  NAMING varchar(64),
  constraint PK_OVP_ALG_VAL_NAMING_LNG primary key (OAVN_ID, LANG_ID)
);
create view V_OVP_ALG_VAL_NAMING (OAVN_ID, OAVN_NAME) as
  select n.OAVN_ID, coalesce(l.NAMING, d.NAMING, b.NAMING)
  from OVP_ALG_VAL_NAMING n
  left join OVP_ALG_VAL_NAMING_LNG l on l.OAVN_ID = n.OAVN_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join OVP_ALG_VAL_NAMING_LNG d on d.OAVN_ID = n.OAVN_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join OVP_ALG_VAL_NAMING_LNG b on b.OAVN_ID = n.OAVN_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_OVP_ALG_VAL_NAMING_BI for V_OVP_ALG_VAL_NAMING before insert as
begin
  insert into OVP_ALG_VAL_NAMING (OAVN_ID) values (new.OAVN_ID);
  insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING) values (new.OAVN_ID, F_DATA_LANG_ID(), new.OAVN_NAME);
end^
create trigger V_OVP_ALG_VAL_NAMING_BU for V_OVP_ALG_VAL_NAMING before update as
begin
  if (new.OAVN_NAME is distinct from old.OAVN_NAME) then
    update or insert into OVP_ALG_VAL_NAMING_LNG (OAVN_ID, LANG_ID, NAMING)
      values (old.OAVN_ID, F_DATA_LANG_ID(), new.OAVN_NAME) matching (OAVN_ID, LANG_ID);
end^
create trigger V_OVP_ALG_VAL_NAMING_BD for V_OVP_ALG_VAL_NAMING before delete as
begin
  delete from OVP_ALG_VAL_NAMING where OAVN_ID = old.OAVN_ID;
end^
set term ; ^
